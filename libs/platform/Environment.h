// What the process can learn of its surroundings. Whatever is absent reads as empty text.
#pragma once

#include <string>
#include <string_view>

namespace ovarin::platform {

/// A variable of the process environment. Names match without regard to ASCII case.
std::u16string environmentVariable(std::u16string_view name);

/// Sets a variable of the process environment; an empty value removes it.
void setEnvironmentVariable(std::u16string_view name, std::u16string_view value);

enum class SystemFolder {
    windows,
    temporary, ///< ends in a separator
    userApplicationData,
};

std::u16string systemFolder(SystemFolder folder);

std::u16string currentFolder();

/// Changes the current folder of the whole process; false when it stays as it was.
bool setCurrentFolder(std::u16string_view folder);

} // namespace ovarin::platform
