// Expands references to variables: $NAME, $(NAME), ${NAME} and %NAME%. The plug-in does this itself only to find the
// catalogue's runtime library; once that is loaded, its resolver does the work.
#pragma once

#include "libs/TRovCore/loader/environment/Sources.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ovarin {

/// A reference, as views into the text that holds it.
struct VariableReference {
    std::size_t position = 0;
    std::u16string_view written;
    std::u16string_view name;
};

/// The references of `text`, in order. After a "$", a name is made of letters, "_" and the digits 0 to 8 (not 9);
/// between two "%" it is anything. It may be empty.
std::vector<VariableReference> mzComParseReferences(std::u16string_view text);

/// The value that the first of `sources` to know `name` gives, expanded until it no longer changes. A reference back to
/// a variable that is being expanded becomes empty text. False, with an empty value, for an unknown name.
bool mzComExpandVariable(const std::vector<VariableSource>& sources, std::u16string_view name, std::u16string& value);

/// Expands `text` in one pass, from the sources that `flags` (EnvironmentFlags) chooses. A reference that no source
/// knows stays as written.
std::u16string mzComExpandEnvironment(std::u16string_view text, std::uint32_t flags);

} // namespace ovarin
