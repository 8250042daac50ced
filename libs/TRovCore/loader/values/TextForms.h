#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"

#include <typeinfo>

namespace ovarin {

/// "0000:" and the name, or for a byte identifier its length and bytes in hexadecimal: "0002:ab01".
mzComStringC identifierText(const mzIIDS& id);

/// The readable name of a type, without "class", "struct", "const", our namespace and blanks.
mzComStringC typeNameText(const std::type_info& type);

} // namespace ovarin
