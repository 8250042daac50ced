#pragma once

#include "libs/platform/Window.h"

namespace ovarin::TRovCadWin {

/// The host's main window, or platform::kNoWindow. Only the host's user-interface thread finds it.
platform::WindowHandle getApplicationMainWindow();

/// Restores `window` if it is minimised and brings it to the front. False for no window, or when the system refuses.
bool setApplicationForegroundWindow(platform::WindowHandle window);

} // namespace ovarin::TRovCadWin
