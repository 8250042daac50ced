#include "libs/platform/Environment.h"

#include "libs/platform/Text.h"

#include <cstdlib>
#include <strings.h>
#include <unistd.h>

namespace ovarin::platform {
namespace {

/// The name as the environment spells it. The exact spelling wins over any other.
std::string spellingOf(std::u16string_view name)
{
    std::string wanted = toUtf8(name);
    if (std::getenv(wanted.c_str()))
        return wanted;

    const std::string prefix = wanted + '=';
    for (char** entry = environ; entry && *entry; ++entry) {
        if (strncasecmp(*entry, prefix.c_str(), prefix.size()) == 0)
            return {*entry, wanted.size()};
    }
    return wanted;
}

} // namespace

std::u16string environmentVariable(std::u16string_view name)
{
    const char* value = std::getenv(spellingOf(name).c_str());
    return value ? fromUtf8(value) : std::u16string();
}

void setEnvironmentVariable(std::u16string_view name, std::u16string_view value)
{
    if (value.empty())
        unsetenv(spellingOf(name).c_str());
    else
        setenv(spellingOf(name).c_str(), toUtf8(value).c_str(), 1);
}

std::u16string systemFolder(SystemFolder folder)
{
    if (folder != SystemFolder::temporary)
        return {};
    std::error_code ignored;
    return fromPath(std::filesystem::temp_directory_path(ignored) / "");
}

std::u16string currentFolder()
{
    std::error_code ignored;
    return fromPath(std::filesystem::current_path(ignored));
}

bool setCurrentFolder(std::u16string_view folder)
{
    return chdir(toPath(folder).c_str()) == 0;
}

} // namespace ovarin::platform
