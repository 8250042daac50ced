// Conversions between the product's wide text (UTF-16) and the other forms that text takes.
// None of them fails: whatever is malformed becomes U+FFFD.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ovarin::platform {

std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);

/// Decodes with the C run-time's current locale on Windows, and as UTF-8 elsewhere.
std::u16string fromLocal8Bit(std::string_view text);

/// Both "/" and "\" separate folders, on every target.
std::filesystem::path toPath(std::u16string_view text);
std::u16string fromPath(const std::filesystem::path& path);

/// True when the place that `path` names depends on neither the current folder nor the current
/// drive. Unlike std::filesystem on MinGW, this knows network paths.
bool isAbsolutePath(std::u16string_view path);

/// Lower-cases character by character, by the C run-time's current locale.
std::u16string toLower(std::u16string_view text);

} // namespace ovarin::platform
