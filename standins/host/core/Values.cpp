/*
 * Converts values between the callers' Variants and the host's JSON, raises refusals as ComError,
 * and compares names without regard to case. Both converters test one kind of value after the
 * other and end in null or an empty Variant when none fits.
 */
#include "standins/host/core/Values.h"

#include "libs/platform/ComError.h"
#include "libs/platform/Text.h"

#include <utility>
#include <vector>

namespace ovarin::standin::cad {

void refuse(const std::string& reason, HRESULT code)
{
    throw ComError(code, platform::fromUtf8(reason));
}

Json toJson(const Variant& value)
{
    if (value.type() == VT_BOOL) {
        return *value.toBool();
    }
    if (const auto number = value.toInteger()) {
        return *number;
    }
    if (const auto number = value.toDouble()) {
        return *number;
    }
    if (const auto text = value.toText()) {
        return platform::toUtf8(*text);
    }
    const std::span<const double> numbers = value.doubles();
    return numbers.empty() ? Json() : Json(std::vector(numbers.begin(), numbers.end()));
}

Variant toVariant(const Json& value)
{
    if (value.is_boolean()) {
        return Variant(value.get<bool>());
    }
    // Comes before the test for numbers, which holds for integers too and would turn them into
    // doubles.
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        // 2147483647 still goes out in 32 bits, 2147483648 in 64.
        return std::in_range<std::int32_t>(number) ? Variant(static_cast<std::int32_t>(number)) : Variant(number);
    }
    if (value.is_number()) {
        return Variant(value.get<double>());
    }
    if (value.is_string()) {
        return Variant(platform::fromUtf8(value.get_ref<const std::string&>()));
    }
    return value.is_array() ? Variant::arrayOf(value.get<std::vector<double>>()) : Variant();
}

std::string inCapitals(std::string_view text)
{
    std::u16string wide = platform::fromUtf8(text);
    for (char16_t& letter : wide) {
        // Small letters lie 32 above their capitals, as é (E9) above É (C9). The division sign
        // lies among them but is no letter.
        if ((letter >= u'a' && letter <= u'z') || (letter >= u'à' && letter <= u'þ' && letter != u'÷')) {
            letter -= u'a' - u'A';
        }
    }
    return platform::toUtf8(wide);
}

bool isSameName(std::string_view first, std::string_view second)
{
    // A capital takes as many UTF-8 bytes as its small letter here, so names of different lengths
    // cannot match.
    return first.size() == second.size() && (first == second || inCapitals(first) == inCapitals(second));
}

} // namespace ovarin::standin::cad
