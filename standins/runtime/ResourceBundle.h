#pragma once

#include "libs/TRovCore/api/Registries.h"

#include <map>
#include <string>
#include <string_view>

namespace ovarin::standin {

/// The files of a bundle by path, such as "translations/set_en.qm". Their bytes stay in the bundle.
/// Throws std::runtime_error for a compressed file.
std::map<std::u16string, std::string_view> filesOf(const mzResourceBundleS& bundle);

} // namespace ovarin::standin
