#include "libs/platform/Window.h"

#include "libs/platform/win32/WideText.h"

#include <windows.h>

namespace ovarin::platform {
namespace {

constexpr int kStartupWidth = 150;
constexpr int kStartupHeight = 40;
constexpr unsigned kCaptionCapacity = 1024;

HWND toNative(WindowHandle window)
{
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(window));
}

WindowHandle fromNative(HWND window)
{
    return reinterpret_cast<std::intptr_t>(window);
}

BOOL CALLBACK stopAtMainWindow(HWND window, LPARAM result)
{
    const bool visible = (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
    if (!visible || GetWindow(window, GW_OWNER))
        return TRUE;
    *reinterpret_cast<WindowHandle*>(result) = fromNative(window);
    return FALSE;
}

POINT foregroundCentre()
{
    HWND foreground = GetForegroundWindow();
    RECT area{};
    GetWindowRect(foreground ? foreground : GetDesktopWindow(), &area);
    return {area.left + (area.right - area.left) / 2, area.top + (area.bottom - area.top) / 2};
}

} // namespace

void showMessageBox(WindowHandle owner, std::u16string_view caption, std::u16string_view text)
{
    MessageBoxW(toNative(owner), toWide(text).c_str(), toWide(caption).c_str(), MB_OK);
}

WindowHandle findMainWindow()
{
    WindowHandle found = kNoWindow;
    EnumThreadWindows(GetCurrentThreadId(), stopAtMainWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

bool bringToFront(WindowHandle window)
{
    if (window == kNoWindow)
        return false;

    keybd_event(VK_SHIFT, 0, 0, 0);
    keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    if (IsIconic(toNative(window)))
        ShowWindow(toNative(window), SW_RESTORE);
    return SetForegroundWindow(toNative(window)) != FALSE;
}

StartupWindow::StartupWindow(std::u16string_view caption)
{
    const POINT centre = foregroundCentre();
    window_ =
        fromNative(CreateWindowExW(0, L"button", toWide(caption).c_str(), WS_POPUP | WS_VISIBLE | BS_FLAT,
                                   centre.x - kStartupWidth / 2, centre.y - kStartupHeight / 2, kStartupWidth,
                                   kStartupHeight, GetDesktopWindow(), nullptr, GetModuleHandleW(nullptr), nullptr));
    addDot();
}

StartupWindow::~StartupWindow()
{
    if (HWND window = toNative(window_)) {
        ShowWindow(window, SW_HIDE);
        DestroyWindow(window);
    }
}

void StartupWindow::addDot()
{
    HWND window = toNative(window_);
    if (!window)
        return;

    const std::u16string caption = queryText(kCaptionCapacity, [&](wchar_t* buffer, unsigned capacity) {
        return GetWindowTextW(window, buffer, static_cast<int>(capacity));
    });
    SetWindowTextW(window, toWide(caption + u'.').c_str());
    SetForegroundWindow(window);
    UpdateWindow(window);
}

} // namespace ovarin::platform
