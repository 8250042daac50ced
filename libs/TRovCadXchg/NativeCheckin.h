#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"

namespace ovarin::TRovCadXchg {

/// Hands a saved check-in document to the catalogue. True when it confirms; a failed call is shown to the user.
bool nativeCheckin(const mzComStringC& file);

} // namespace ovarin::TRovCadXchg
