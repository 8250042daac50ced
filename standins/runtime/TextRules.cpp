#include "standins/runtime/TextRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <vector>

namespace ovarin::standin {
namespace {

constexpr char16_t kLastLatin1 = u'\u00FF';
constexpr std::int32_t kMaxPrecision = 100;
/// Room for the largest double in fixed notation at that precision.
constexpr std::size_t kMaxNumberLength = 512;

bool within(char16_t character, char16_t first, char16_t last)
{
    return character >= first && character <= last;
}

bool isSpace(char16_t character)
{
    return character == u' ' || within(character, u'\t', u'\r') || character == u'\u00A0';
}

char16_t lowerCased(char16_t character)
{
    constexpr char16_t kDistance = u'a' - u'A';
    const bool capital = within(character, u'A', u'Z') || (within(character, u'À', u'Þ') && character != u'×') ||
                         within(character, u'Α', u'Ω') || within(character, u'А', u'Я');
    return capital ? static_cast<char16_t>(character + kDistance) : character;
}

template <class Number>
std::optional<Number> parse(std::u16string_view text)
{
    text = withoutSurroundingSpace(text);
    if (text.starts_with(u'+') && !text.starts_with(u"+-"))
        text.remove_prefix(1);
    const std::string digits = toLatin1(text);
    const char* const end = digits.data() + digits.size();
    Number value{};
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

template <class... Arguments>
std::u16string written(Arguments... arguments)
{
    std::array<char, kMaxNumberLength> text{};
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), arguments...).ptr;
    return fromLatin1({text.data(), static_cast<std::size_t>(end - text.data())});
}

struct Marker {
    std::size_t position;
    std::size_t length;
    int number;
};

std::vector<Marker> markersOf(std::u16string_view text)
{
    std::vector<Marker> markers;
    for (std::size_t at = text.find(u'%'); at != std::u16string_view::npos; at = text.find(u'%', at + 1)) {
        const std::u16string_view next = text.substr(at + 1, 2);
        const auto digits =
            static_cast<std::size_t>(std::find_if_not(next.begin(), next.end(), isDigit) - next.begin());
        if (const int number = parseInt(next.substr(0, digits)).value_or(0); number > 0)
            markers.push_back({at, digits + 1, number});
    }
    return markers;
}

} // namespace

std::u16string fromLatin1(std::string_view text)
{
    std::u16string wide(text.size(), u'\0');
    std::transform(text.begin(), text.end(), wide.begin(), [](char byte) { return static_cast<unsigned char>(byte); });
    return wide;
}

std::string toLatin1(std::u16string_view text)
{
    std::string bytes(text.size(), '\0');
    std::transform(text.begin(), text.end(), bytes.begin(),
                   [](char16_t character) { return character <= kLastLatin1 ? static_cast<char>(character) : '?'; });
    return bytes;
}

bool isDigit(char16_t character)
{
    return within(character, u'0', u'9');
}

bool isLetterOrNumber(char16_t character)
{
    if (character < u'À')
        return isDigit(character) || within(lowerCased(character), u'a', u'z') || character == u'µ';
    return character != u'×' && character != u'÷' && !within(character, u'\u2000', u'\u303F') &&
           !within(character, u'\xD800', u'\uF8FF');
}

std::u16string_view withoutSurroundingSpace(std::u16string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::u16string lowerCased(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& character : lower)
        character = lowerCased(character);
    return lower;
}

std::optional<std::int32_t> parseInt(std::u16string_view text)
{
    return parse<std::int32_t>(text);
}

std::optional<double> parseDouble(std::u16string_view text)
{
    return parse<double>(text);
}

std::u16string formatInt(std::int32_t value, std::int32_t base)
{
    return written(value, base >= 2 && base <= 36 ? base : 10);
}

std::u16string formatDouble(double value, char format, std::int32_t precision)
{
    const auto notation = format == 'f'   ? std::chars_format::fixed
                          : format == 'e' ? std::chars_format::scientific
                                          : std::chars_format::general;
    return written(value, notation, std::min(precision, kMaxPrecision));
}

std::u16string withArgument(std::u16string_view text, std::u16string value, std::int32_t fieldWidth, char16_t fill)
{
    const auto width = static_cast<std::size_t>(std::llabs(fieldWidth));
    if (value.size() < width)
        value.insert(fieldWidth > 0 ? 0 : value.size(), width - value.size(), fill);

    std::u16string result(text);
    const std::vector<Marker> markers = markersOf(text);
    const auto lowest = std::ranges::min_element(markers, {}, &Marker::number);
    for (auto marker = markers.rbegin(); marker != markers.rend(); ++marker) {
        if (marker->number == lowest->number)
            result.replace(marker->position, marker->length, value);
    }
    return result;
}

} // namespace ovarin::standin
