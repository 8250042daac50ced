#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ovarin::standin {

/// The translations in a file that `lrelease` has written, by source text; only those without a context.
/// Throws when the bytes are no such file.
std::map<std::u16string, std::u16string> readQmFile(std::string_view bytes);

} // namespace ovarin::standin
