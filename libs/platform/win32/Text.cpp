#include "libs/platform/Text.h"

#include "libs/platform/win32/WideText.h"

#include <cstdlib>

namespace ovarin::platform {
namespace {

bool isSeparator(char16_t character)
{
    return character == u'/' || character == u'\\';
}

} // namespace

std::u16string fromLocal8Bit(std::string_view text)
{
    std::u16string result;
    while (!text.empty()) {
        wchar_t character = 0;
        const int length = std::mbtowc(&character, text.data(), text.size());
        result += length < 0 ? u'\uFFFD' : static_cast<char16_t>(character);
        text.remove_prefix(static_cast<std::size_t>(std::max(length, 1)));
    }
    return result;
}

std::filesystem::path toPath(std::u16string_view text)
{
    return toWide(text);
}

std::u16string fromPath(const std::filesystem::path& path)
{
    return fromWide(path.native());
}

bool isAbsolutePath(std::u16string_view path)
{
    if (path.size() < 3)
        return false;
    const bool onDrive = path[1] == u':' && isSeparator(path[2]) && !isSeparator(path[0]);
    const bool onServer = isSeparator(path[0]) && isSeparator(path[1]) && !isSeparator(path[2]);
    return onDrive || onServer;
}

} // namespace ovarin::platform
