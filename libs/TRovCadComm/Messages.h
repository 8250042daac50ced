#pragma once

#include "libs/TRovCore/api/mzIException.h"

// Shows messages through the engine. Each function is false when the engine offers no way to show one.

namespace ovarin::TRovCadComm {

bool displayMessage(const mzComStringC& text);

/// Shows the whole chain.
bool displayException(const mzComPtrT<mzIException>& exception);

/// Traces and shows why the calling thread's last late-bound call failed. False too when no reason is known.
bool displayLastInvokeException();

} // namespace ovarin::TRovCadComm
