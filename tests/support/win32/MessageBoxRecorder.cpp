#include "tests/support/MessageBoxRecorder.h"

#include "libs/platform/Text.h"
#include "libs/platform/win32/WideText.h"

#include <windows.h>

namespace ovarin::test {
namespace {

constexpr ULONG_PTR kDialogClassAtom = 0x8002;
constexpr int kMessageTextId = 0xFFFF;

std::string textOf(HWND window)
{
    const auto capacity = static_cast<unsigned>(GetWindowTextLengthW(window)) + 1;
    return platform::toUtf8(platform::queryText(capacity, [&](wchar_t* buffer, unsigned size) {
        return GetWindowTextW(window, buffer, static_cast<int>(size));
    }));
}

/// A box is told to initialise itself exactly once, whether or not it is ever activated.
LRESULT CALLBACK afterMessage(int code, WPARAM sentHere, LPARAM details)
{
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(details);
    if (code != HC_ACTION || message->message != WM_INITDIALOG ||
        GetClassLongPtrW(message->hwnd, GCW_ATOM) != kDialogClassAtom)
        return CallNextHookEx(nullptr, code, sentHere, details);

    HWND box = message->hwnd;
    const auto owner = reinterpret_cast<std::intptr_t>(GetWindow(box, GW_OWNER));
    MessageBoxRecorder::record({owner, textOf(box), textOf(GetDlgItem(box, kMessageTextId))});
    PostMessageW(box, WM_CLOSE, 0, 0);
    return 0; // The hook of an older recorder would record the box again.
}

} // namespace

void MessageBoxRecorder::startListening()
{
    hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, afterMessage, nullptr, GetCurrentThreadId());
}

void MessageBoxRecorder::stopListening()
{
    UnhookWindowsHookEx(static_cast<HHOOK>(hook_));
}

} // namespace ovarin::test
