#include "libs/platform/Text.h"

#include <algorithm>

namespace ovarin::platform {

std::u16string fromLocal8Bit(std::string_view text)
{
    return fromUtf8(text);
}

std::filesystem::path toPath(std::u16string_view text)
{
    std::string path = toUtf8(text);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::u16string fromPath(const std::filesystem::path& path)
{
    return fromUtf8(path.native());
}

bool isAbsolutePath(std::u16string_view path)
{
    return toPath(path).is_absolute();
}

} // namespace ovarin::platform
