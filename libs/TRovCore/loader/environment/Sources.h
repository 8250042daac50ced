// Where the values of variables come from.
#pragma once

#include "libs/platform/Registry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ovarin {

/// The bits that choose sources, in the order in which they are asked. The catalogue's resolver takes the same bits.
enum EnvironmentFlags : std::uint32_t {
    kFromSetTable = 32,
    kFromStartEnv = 16,
    kFromProcessEnvironment = 8, ///< with the registry's environment and three system folders
    kFromUserPathKeys = 2,
    kFromMachinePathKeys = 4,
    kFromBuiltIns = 1, ///< OSNAME, OSSIZE, OSDLLEXT
    kFromAllSources = 127,
};

/// Fills `value` and returns true when it knows `name`. Names match without regard to case.
using VariableSource = std::function<bool(std::u16string_view name, std::u16string& value)>;

/// The sources that `flags` chooses, in asking order. start.env is read once; the process environment and the registry
/// are read at every question.
std::vector<VariableSource> environmentSources(std::uint32_t flags);

/// Reads a registry value as text. One of more than 255 bytes (126 characters and a terminator) counts as absent.
bool mzComReadRegistryText(platform::RegistryRoot root, std::u16string_view key, std::u16string_view valueName,
                           std::u16string& text);

} // namespace ovarin
