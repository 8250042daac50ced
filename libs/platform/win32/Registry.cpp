#include "libs/platform/Registry.h"

#include "libs/platform/win32/WideText.h"

#include <windows.h>

namespace ovarin::platform {

std::optional<std::u16string> readRegistryText(RegistryRoot root, std::u16string_view key, std::u16string_view name,
                                               std::size_t maxBytes)
{
    const std::wstring valueName = toWide(name);
    std::u16string text(maxBytes / sizeof(char16_t) + 1, u'\0');

    HKEY rootKey = root == RegistryRoot::currentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(rootKey, toWide(key).c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return std::nullopt;

    DWORD type = REG_NONE;
    auto bytes = static_cast<DWORD>(maxBytes);
    const LSTATUS status =
        RegQueryValueExW(opened, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &bytes);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS)
        return std::nullopt;

    text.resize(bytes / sizeof(char16_t));
    if (type == REG_SZ || type == REG_EXPAND_SZ)
        text.erase(text.find_last_not_of(u'\0') + 1);
    return text;
}

} // namespace ovarin::platform
