#pragma once

#include "libs/TRovCore/api/mzIStringService.h"

#include <optional>
#include <string>
#include <string_view>

// The stand-in's rules for characters and numbers. None depends on the locale, so both targets agree.

namespace ovarin::standin {

std::u16string fromLatin1(std::string_view text);
/// '?' for each character beyond Latin-1.
std::string toLatin1(std::u16string_view text);

bool isDigit(char16_t character);
/// Beyond Latin-1, everything but the blocks of punctuation, symbols and surrogates counts.
bool isLetterOrNumber(char16_t character);
std::u16string_view withoutSurroundingSpace(std::u16string_view text);

/// Case is known for Latin-1, Greek and Cyrillic.
std::u16string lowerCased(std::u16string_view text);

/// The whole text, white space aside, must be the number.
std::optional<std::int32_t> parseInt(std::u16string_view text);
std::optional<double> parseDouble(std::u16string_view text);

/// A base outside 2 to 36 counts as 10.
std::u16string formatInt(std::int32_t value, std::int32_t base);
/// As printf does for 'e', 'f' and 'g'.
std::u16string formatDouble(double value, char format, std::int32_t precision);

/// Replaces every occurrence of the lowest-numbered marker, %1 to %99. A negative width fills on the right.
std::u16string withArgument(std::u16string_view text, std::u16string value, std::int32_t fieldWidth, char16_t fill);

} // namespace ovarin::standin
