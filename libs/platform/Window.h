// The few things that the plug-in does with windows. The POSIX back end is headless: it has no
// windows, and hands message boxes to the main program (posix/MessageBoxHook.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace ovarin::platform {

/// A window, in the form in which the host and the catalogue pass it.
using WindowHandle = std::int64_t;
inline constexpr WindowHandle kNoWindow = 0;

/// Shows a modal box with an OK button and returns when the user has closed it.
void showMessageBox(WindowHandle owner, std::u16string_view caption, std::u16string_view text);

/// The calling thread's first top-level window that is visible and has no owner, or kNoWindow.
WindowHandle findMainWindow();

/// Restores `window` if it is minimised and makes it the foreground window, after a tap on the
/// Shift key that earns the process the right to do so. False for kNoWindow or when refused.
bool bringToFront(WindowHandle window);

/// A small notice, centred on the foreground window, that is shown for as long as the object
/// lives. It starts as the caption with one dot.
class StartupWindow {
public:
    explicit StartupWindow(std::u16string_view caption);
    StartupWindow(const StartupWindow&) = delete;
    StartupWindow& operator=(const StartupWindow&) = delete;
    ~StartupWindow(); // NOLINT(performance-trivially-destructible): only in the headless back end

    /// Shows progress: appends a dot, brings the notice to the front and repaints it.
    void addDot();

private:
    WindowHandle window_ = kNoWindow;
};

} // namespace ovarin::platform
