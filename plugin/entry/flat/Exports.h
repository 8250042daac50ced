#pragma once

#include "libs/platform/Export.h"
#include "libs/platform/ole.h"

#include <cstdint>

// The door through which the managed layer reaches the native core. The functions use the C calling convention, are
// called on the host's thread, and let no exception out.

/// Starts the plug-in in that host. S_FALSE when the object is not the host application, or the plug-in runs already;
/// a failure code when the start-up raised.
OVARIN_EXPORT HRESULT ovarinCreate(IDispatch* hostApplication);

/// Shuts the plug-in down, if it runs: at once, or at the end of a call into it that is waiting for the user.
OVARIN_EXPORT void ovarinDelete();

/// Runs the catalogue's command of that key.
OVARIN_EXPORT HRESULT ovarinExecuteCommand(std::int32_t key);
