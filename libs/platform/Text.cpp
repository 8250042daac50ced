#include "libs/platform/Text.h"

#include <array>
#include <cwctype>

namespace ovarin::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kSurrogateBits = 10;

constexpr int kTrailBits = 6;
constexpr char32_t kTrailMask = 0x3F;
constexpr char32_t kTrailMark = 0x80;

/// The UTF-8 sequences, by their number of trailing bytes.
struct Utf8Form {
    char32_t leadMark;
    char32_t leadMask;
    char32_t firstCodePoint;
};
constexpr std::array<Utf8Form, 4> kUtf8Forms{{
    {0x00, 0x7F, 0},
    {0xC0, 0x1F, 0x80},
    {0xE0, 0x0F, 0x800},
    {0xF0, 0x07, kFirstSupplementary},
}};

bool isSurrogate(char32_t unit)
{
    return unit >= kHighSurrogates && unit < kSurrogatesEnd;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= kLowSurrogates && unit < kSurrogatesEnd;
}

char32_t takeCodePoint(std::u16string_view& text)
{
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!isSurrogate(first))
        return first;
    if (isLowSurrogate(first) || text.empty() || !isLowSurrogate(text.front()))
        return kReplacement;

    const char32_t second = text.front();
    text.remove_prefix(1);
    return kFirstSupplementary + ((first - kHighSurrogates) << kSurrogateBits) + (second - kLowSurrogates);
}

char32_t takeCodePoint(std::string_view& text)
{
    const char32_t lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    for (std::size_t trailing = 0; trailing < kUtf8Forms.size(); ++trailing) {
        const Utf8Form& form = kUtf8Forms[trailing];
        if ((lead & ~form.leadMask) != form.leadMark)
            continue;

        char32_t point = lead & form.leadMask;
        for (std::size_t i = 0; i < trailing; ++i) {
            const char32_t trail = text.empty() ? 0 : static_cast<unsigned char>(text.front());
            if ((trail & ~kTrailMask) != kTrailMark)
                return kReplacement;
            point = (point << kTrailBits) | (trail & kTrailMask);
            text.remove_prefix(1);
        }
        const bool valid = point >= form.firstCodePoint && point <= kLastCodePoint && !isSurrogate(point);
        return valid ? point : kReplacement;
    }
    return kReplacement;
}

void append(std::string& text, char32_t point)
{
    std::size_t trailing = kUtf8Forms.size() - 1;
    while (point < kUtf8Forms[trailing].firstCodePoint)
        --trailing;

    text += static_cast<char>(kUtf8Forms[trailing].leadMark | (point >> (kTrailBits * trailing)));
    while (trailing-- > 0)
        text += static_cast<char>(kTrailMark | ((point >> (kTrailBits * trailing)) & kTrailMask));
}

void append(std::u16string& text, char32_t point)
{
    if (point < kFirstSupplementary) {
        text += static_cast<char16_t>(point);
        return;
    }
    const char32_t offset = point - kFirstSupplementary;
    text += static_cast<char16_t>(kHighSurrogates + (offset >> kSurrogateBits));
    text += static_cast<char16_t>(kLowSurrogates + offset % (1U << kSurrogateBits));
}

template <class Result, class View>
Result recode(View text)
{
    Result result;
    result.reserve(text.size());
    while (!text.empty())
        append(result, takeCodePoint(text));
    return result;
}

} // namespace

std::string toUtf8(std::u16string_view text)
{
    return recode<std::string>(text);
}

std::u16string fromUtf8(std::string_view text)
{
    return recode<std::u16string>(text);
}

std::u16string toLower(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& character : lower)
        character = static_cast<char16_t>(std::towlower(character));
    return lower;
}

} // namespace ovarin::platform
