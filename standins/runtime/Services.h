#pragma once

#include "libs/TRovCore/api/mzIPathService.h"
#include "libs/TRovCore/api/mzIStringService.h"
#include "libs/TRovCore/api/mzIVariantService.h"

// The services that have nothing to set or ask beyond their interface.

namespace ovarin::standin {

/// 8-bit text is Latin-1, with '?' for what that lacks.
mzIStringService& stringService();

mzIVariantService& variantService();
mzIVariantArrayService& variantArrayService();

/// Takes "/" and "\" as separators, and writes "/".
mzIPathService& pathService();

} // namespace ovarin::standin
