#include "libs/platform/Environment.h"

#include "libs/platform/win32/WideText.h"

#include <windows.h>

#include <array>
#include <cstdlib>
#include <shlobj.h>

namespace ovarin::platform {
namespace {

constexpr unsigned kCurrentFolderCapacity = 2048;

std::u16string applicationDataFolder()
{
    std::array<wchar_t, MAX_PATH> path{};
    if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path.data()) != S_OK)
        return {};
    return fromWide(path.data());
}

} // namespace

// The host and the plug-in use different C run-times, each with a copy of the environment made
// when it started. Only the system's own block shows what either has set since.
std::u16string environmentVariable(std::u16string_view name)
{
    const std::wstring wideName = toWide(name);
    const auto query = [&](wchar_t* buffer, unsigned capacity) {
        return GetEnvironmentVariableW(wideName.c_str(), buffer, capacity);
    };
    return queryText(query(nullptr, 0), query);
}

void setEnvironmentVariable(std::u16string_view name, std::u16string_view value)
{
    _wputenv((toWide(name) + L'=' + toWide(value)).c_str());
}

std::u16string systemFolder(SystemFolder folder)
{
    switch (folder) {
    case SystemFolder::windows: return queryText(MAX_PATH, GetWindowsDirectoryW);
    case SystemFolder::temporary:
        return queryText(MAX_PATH, [](wchar_t* buffer, unsigned capacity) { return GetTempPathW(capacity, buffer); });
    case SystemFolder::userApplicationData: return applicationDataFolder();
    }
    return {};
}

std::u16string currentFolder()
{
    return queryText(kCurrentFolderCapacity,
                     [](wchar_t* buffer, unsigned capacity) { return GetCurrentDirectoryW(capacity, buffer); });
}

bool setCurrentFolder(std::u16string_view folder)
{
    return SetCurrentDirectoryW(toWidePath(folder).c_str()) != FALSE;
}

} // namespace ovarin::platform
