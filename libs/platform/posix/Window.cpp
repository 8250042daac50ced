#include "libs/platform/Window.h"

#include "libs/platform/Text.h"
#include "libs/platform/posix/MessageBoxHook.h"

#include <cstdio>
#include <dlfcn.h>

namespace ovarin::platform {

void showMessageBox(WindowHandle owner, std::u16string_view caption, std::u16string_view text)
{
    const auto hook = reinterpret_cast<decltype(&ovarinMessageBoxHook)>(dlsym(RTLD_DEFAULT, "ovarinMessageBoxHook"));
    if (!hook || !hook(owner, std::u16string(caption).c_str(), std::u16string(text).c_str()))
        std::fprintf(stderr, "[%s] %s\n", toUtf8(caption).c_str(), toUtf8(text).c_str());
}

WindowHandle findMainWindow()
{
    return kNoWindow;
}

bool bringToFront(WindowHandle /*window*/)
{
    return false;
}

StartupWindow::StartupWindow(std::u16string_view /*caption*/) {}

StartupWindow::~StartupWindow() = default;

void StartupWindow::addDot() {}

} // namespace ovarin::platform
