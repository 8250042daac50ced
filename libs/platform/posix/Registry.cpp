#include "libs/platform/Registry.h"

namespace ovarin::platform {

std::optional<std::u16string> readRegistryText(RegistryRoot /*root*/, std::u16string_view /*key*/,
                                               std::u16string_view /*name*/, std::size_t /*maxBytes*/)
{
    return std::nullopt;
}

} // namespace ovarin::platform
