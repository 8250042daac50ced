#pragma once

#include "libs/TRovCore/loader/library/ExportCache.h"
#include "libs/platform/Library.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ovarin {

/// The libraries loaded from one bin folder; they are freed with the registry. Not thread-safe.
class mzComModuleRegistryC {
public:
    explicit mzComModuleRegistryC(std::u16string binFolder);
    mzComModuleRegistryC(const mzComModuleRegistryC&) = delete;
    mzComModuleRegistryC& operator=(const mzComModuleRegistryC&) = delete;
    ~mzComModuleRegistryC();

    /// Loads `moduleName`, with ".dll" appended if it lacks that, while the bin folder is the current folder.
    /// Empty on failure, and always when the bin folder is not absolute: the host's current folder is usually that of a
    /// drawing, where anyone may have planted a library.
    platform::Library load(std::u16string_view moduleName) const;

    /// Fills an empty `cache` with the address of an export, and returns whether it holds one. Each spelling of a
    /// module name is loaded once, whether that succeeds or not.
    bool getProc(std::u16string_view moduleName, const char* exportName, ExportCache* cache);

private:
    std::u16string binFolder_;
    std::map<std::u16string, platform::Library, std::less<>> modules_;
};

} // namespace ovarin
