// Whole files, named in UTF-8. Whatever cannot be read or written throws std::runtime_error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ovarin::standin {

std::filesystem::path pathOf(const std::string& name);
/// With "/" between the folders, on every target.
std::string nameOf(const std::filesystem::path& path);

std::string readBytes(const std::filesystem::path& path);
/// Makes the folders above the file, too.
void writeBytes(const std::filesystem::path& path, std::string_view bytes);

} // namespace ovarin::standin
