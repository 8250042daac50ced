// wchar_t and char16_t hold the same UTF-16 on Windows, but are distinct types.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace ovarin::platform {

inline std::wstring toWide(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

inline std::u16string fromWide(std::wstring_view text)
{
    return {text.begin(), text.end()};
}

/// With backslashes only, which some system calls insist on.
inline std::wstring toWidePath(std::u16string_view path)
{
    std::wstring wide = toWide(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

/// The text that `query(buffer, capacity)` writes. It returns the length, and the capacity or
/// more when the text does not fit; that gives empty text.
template <class Query>
std::u16string queryText(unsigned capacity, Query query)
{
    std::wstring buffer(capacity, L'\0');
    const auto length = static_cast<unsigned>(query(buffer.data(), capacity));
    buffer.resize(length < capacity ? length : 0);
    return fromWide(buffer);
}

} // namespace ovarin::platform
