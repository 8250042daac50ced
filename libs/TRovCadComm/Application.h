#pragma once

#include "libs/TRovCore/loader/engine/mzIDispatchC.h"

// Starts the catalogue engine inside the host process, introduces the plug-in to it, and stops it again.
// All of it runs on the host's thread.

namespace ovarin::TRovCadComm {

bool TRovCadCommInit(int flags);

/// Withdraws the application proxy and ends this use of the engine. True when the engine stopped.
bool TRovCadCommTerm();

/// Registers `proxy` (which may be empty) with the engine's framework, connects the four initialisation signals to it
/// and completes the engine's start, all behind a small start-up window.
///
/// False when a step failed; the proxy is kept even so. A signal that cannot be connected only shows an error.
bool setUserApplication(const mzComPtrT<mzIDispatch>& proxy, const mzComStringC& name, const mzComStringC& version);

/// Such as "9.0.7 Build 120540".
mzComStringC formatVersionText(int major, int minor, int revision, int build);

/// Empty until the framework has accepted the name.
mzComStringC getUserApplicationName();

/// Empty before `setUserApplication` and after the engine has stopped.
mzIDispatchC getUserApplicationProxy();

} // namespace ovarin::TRovCadComm
