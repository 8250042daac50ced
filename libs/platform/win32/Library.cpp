#include "libs/platform/Library.h"

#include "libs/platform/win32/WideText.h"

#include <windows.h>

namespace ovarin::platform {
namespace {

constexpr unsigned kFileNameCapacity = 2048;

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

// EnumProcessModules reads even its own process as a debugger would, which an emulated 32-bit Wine cannot do.
std::vector<ModuleImage> loadedModules()
{
    std::vector<ModuleImage> images;
    MEMORY_BASIC_INFORMATION region{};
    for (std::uintptr_t address = 0; VirtualQuery(reinterpret_cast<void*>(address), &region, sizeof region) != 0;
         address += region.RegionSize) {
        if (region.Type != MEM_IMAGE)
            continue;
        const auto base = reinterpret_cast<std::uintptr_t>(region.AllocationBase);
        if (images.empty() || images.back().base != base)
            images.push_back({base, 0});
        images.back().size = address + region.RegionSize - base;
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
