#pragma once

#include "libs/TRovCore/api/mzILogService.h"
#include "libs/TRovCore/api/mzIStringService.h"

// The built-in services that stand in when the runtime library lacks an export. They are never destroyed.

namespace ovarin {

/// Takes every call and does nothing.
mzILogService& loggerFallback();

/// Enough to build and pass on messages: it makes, copies, cuts, joins and compares (always with case) texts, and
/// writes decimal integers. Every other operation fails and delivers nothing.
mzIStringService& stringFallback();

} // namespace ovarin
