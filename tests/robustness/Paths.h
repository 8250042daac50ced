#pragma once

#include "standins/catalogue/Files.h"

namespace ovarin::test {

inline std::filesystem::path scenarioFolder()
{
    return standin::pathOf(OVARIN_SCENARIO_FOLDER);
}

/// The built library of a deliverable such as "ovarin2008", in this program's bitness.
inline std::filesystem::path libraryOf(const std::string& deliverable)
{
    return standin::pathOf(OVARIN_BIN_FOLDER) / (deliverable + "_" + std::to_string(8 * sizeof(void*)) + ".dll");
}

} // namespace ovarin::test
