// Read access to the Windows registry. Elsewhere the registry is empty.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ovarin::platform {

enum class RegistryRoot { currentUser, localMachine };

/// The value `name` (empty: the default value) of `key`, as text. Text values lose their trailing
/// NULs and keep their %references%; the bytes of other types are taken as UTF-16 as they stand.
/// Nothing when the value is missing or takes more than `maxBytes`, its terminator included.
std::optional<std::u16string> readRegistryText(RegistryRoot root, std::u16string_view key, std::u16string_view name,
                                               std::size_t maxBytes);

} // namespace ovarin::platform
