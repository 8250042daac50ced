#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ovarin::test {

/// An empty folder of this process's own, removed at its end. The first call makes it the temporary folder ("TEMP"):
/// the plug-in uses fixed file names there, and tests run side by side.
const std::filesystem::path& scratchFolder();

/// Writes a file, and the folders above it. A relative path lies in the scratch folder. Returns the full path.
std::filesystem::path writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Throws when the file cannot be read. A relative path lies in the scratch folder.
std::string readFile(const std::filesystem::path& path);

/// Sets a variable of the process environment; an empty value removes it.
void setEnvironment(const std::string& name, const std::string& value);

} // namespace ovarin::test
