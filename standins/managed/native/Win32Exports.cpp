// The three functions of Windows that the managed layer calls. host/Stage.cs has Mono look for them here.

#include "libs/platform/Export.h"
#include "libs/platform/Library.h"
#include "libs/platform/Text.h"

#include <memory>

using ovarin::platform::Library;

namespace {

void* focusedWindow = nullptr;

} // namespace

/// Stricter than Windows: it has no search path. The library stays loaded for good.
OVARIN_EXPORT Library* LoadLibraryExW(const char16_t* path, void* /*reserved*/, std::uint32_t /*flags*/)
{
    if (!ovarin::platform::isAbsolutePath(path))
        return nullptr;
    auto library = std::make_unique<Library>(path);
    return *library ? library.release() : nullptr;
}

OVARIN_EXPORT void* GetProcAddress(const Library* library, const char* name)
{
    return library->find(name);
}

/// Returns the window that had the focus.
OVARIN_EXPORT void* SetFocus(void* window)
{
    return std::exchange(focusedWindow, window);
}
