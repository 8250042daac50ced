#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Names of methods and identifiers of classes are compared without regard to the case of the letters A to Z.

namespace ovarin::detail {

template <class Char>
constexpr Char foldCase(Char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

inline std::string foldedName(std::string_view name)
{
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), foldCase<char>);
    return folded;
}

/// A null `declared` is the empty name.
inline bool isSameName(const char* declared, std::u16string_view called)
{
    const std::string_view name = declared != nullptr ? declared : "";
    return std::equal(name.begin(), name.end(), called.begin(), called.end(),
                      [](unsigned char a, char16_t b) { return foldCase(a) == foldCase(b); });
}

} // namespace ovarin::detail
