#include "libs/platform/Library.h"

#include "libs/platform/win32/WideText.h"

#include <windows.h>

#include <psapi.h>

namespace ovarin::platform {
namespace {

constexpr unsigned kFileNameCapacity = 2048;

std::vector<HMODULE> moduleHandles()
{
    DWORD bytes = 0;
    if (!EnumProcessModules(GetCurrentProcess(), nullptr, 0, &bytes))
        return {};

    std::vector<HMODULE> handles(bytes / sizeof(HMODULE));
    if (!EnumProcessModules(GetCurrentProcess(), handles.data(), bytes, &bytes))
        return {};
    // Another thread may have loaded or freed a library between the two calls.
    handles.resize(std::min<std::size_t>(handles.size(), bytes / sizeof(HMODULE)));
    return handles;
}

} // namespace

Library::Library(std::u16string_view file)
    : handle_(LoadLibraryExW(toWidePath(file).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH))
{}

Library::~Library()
{
    if (handle_)
        FreeLibrary(static_cast<HMODULE>(handle_));
}

void* Library::find(const char* exportName) const
{
    if (!handle_)
        return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), exportName));
}

std::vector<ModuleImage> loadedModules()
{
    std::vector<ModuleImage> images;
    for (HMODULE handle : moduleHandles()) {
        MODULEINFO module{};
        if (GetModuleInformation(GetCurrentProcess(), handle, &module, sizeof module))
            images.push_back({reinterpret_cast<std::uintptr_t>(module.lpBaseOfDll), module.SizeOfImage});
    }
    return images;
}

std::u16string moduleFileName(const ModuleImage& module)
{
    // A module's handle is its base address.
    return queryText(kFileNameCapacity, [&](wchar_t* buffer, unsigned capacity) {
        return GetModuleFileNameW(reinterpret_cast<HMODULE>(module.base), buffer, capacity);
    });
}

} // namespace ovarin::platform
