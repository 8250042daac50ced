#pragma once

#include "libs/TRovCadComm/mzComApiPtrT.h"

// The catalogue applications in which the user picks parts.

namespace ovarin::TRovCadXchg {

/// One element of `remoteCadConnectionCallbackC::getServerApplications`.
using ServerApplication = TRovCadComm::mzComApiPtrT<mzIDispatchC>;

/// Starts the catalogue's management application and, with `raise`, brings up its main window.
/// Empty when it cannot be started.
mzIDispatchC getGaldrixManager(bool raise);

// These two are true when the application confirms. A failed call is shown to the user.

bool activateApplication(const ServerApplication& application);

/// Opens the part with the identifier `mident`.
bool openProjectFileByMident(const ServerApplication& application, const mzComStringC& mident, bool activate);

} // namespace ovarin::TRovCadXchg
