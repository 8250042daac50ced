#pragma once

#include "libs/platform/Library.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace ovarin {

/// Tells which file a code address was loaded from. It never forgets: a module that takes the
/// place of an unloaded one is reported under the name of the first.
class TRovModuleAddressMapC {
public:
    static TRovModuleAddressMapC& instance();

    /// The full file name of the module that contains `address`, or empty text. Modules loaded
    /// since the last refresh are found only when a refresh is allowed.
    std::u16string fileOfAddress(std::uintptr_t address, bool refreshAllowed = true);

private:
    struct Module {
        platform::ModuleImage image;
        std::optional<std::u16string> file;
    };

    Module* find(std::uintptr_t address);

    std::mutex mutex_;
    std::map<std::uintptr_t, Module> modulesByBase_;
};

/// Writes the file name for `address` into `buffer`, terminated and cut to fit `capacity`
/// characters. A capacity of 0 writes nothing.
void TRovGetModuleFileNameOfAddress(std::uintptr_t address, char16_t* buffer, std::size_t capacity);

/// The full file name of the library (or program) that this code is part of, cut to 1023
/// characters. The text stays valid until unload.
const char16_t* TRovGetThisModuleFileName();

} // namespace ovarin
