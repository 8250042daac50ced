#pragma once

#include "libs/platform/ole.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ovarin {

/// A registrar script, as far as ours uses that syntax: keys under HKCR, with text values.
/// A script that cannot be read, or a change that the registry refuses, raises a `ComError`.
class RegistryScript {
public:
    using Replacements = std::map<std::wstring, std::wstring>;

    /// A name or value that equals a key of `replacements` is replaced after the script has been read, so that no
    /// replacement, such as a path with a quote in it, can change what the script does.
    RegistryScript(std::string_view script, const Replacements& replacements);

    /// Writes the keys below the classes of `hive`. One that is marked ForceRemove is deleted first.
    void add(HKEY hive) const;
    /// Deletes the keys that are not marked NoRemove. One that is missing is no error.
    void remove(HKEY hive) const;

    struct Key {
        enum class Mark { none, noRemove, forceRemove };

        /// From the hive down.
        std::wstring path;
        Mark mark = Mark::none;
        /// The empty name is that of the default value.
        std::map<std::wstring, std::wstring> values;
    };

private:
    /// Each key stands before those below it.
    std::vector<Key> keys_;
};

} // namespace ovarin
