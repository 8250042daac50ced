#include "libs/TRovCadWin/MainWindow.h"

#include "libs/TRovCore/loader/trace/Trace.h"

namespace ovarin::TRovCadWin {

platform::WindowHandle getApplicationMainWindow()
{
    return traced("getApplicationMainWindow()", platform::findMainWindow);
}

bool setApplicationForegroundWindow(platform::WindowHandle window)
{
    return traced("setApplicationForegroundWindow(hwnd)", [&] { return platform::bringToFront(window); });
}

} // namespace ovarin::TRovCadWin
