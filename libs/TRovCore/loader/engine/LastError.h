#pragma once

#include "libs/TRovCore/api/mzIException.h"

namespace ovarin {

/// Why the calling thread's most recent late-bound call failed; empty when it did not, and after the engine has
/// stopped.
mzComPtrT<mzIException> mzComGetLastError();

namespace detail {

void setLastError(const mzComPtrT<mzIException>& error);

} // namespace detail
} // namespace ovarin
