// The file start.env, with which an installation of the catalogue describes itself to whatever lies inside it:
//
//     [ENVIRONS]
//     ; a comment
//     KORVIDA=$DirOfThisFile/software
//
// Names and values are taken exactly as written, blanks included.
#pragma once

#include "libs/TRovCore/loader/environment/VariableTable.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace ovarin {

/// The folders that may hold the start.env for `moduleFile`, nearest first, up to its drive or network share.
/// They are written with "/" and without a separator at the end.
std::vector<std::u16string> startEnvFolders(std::u16string_view moduleFile);

/// Reads the nearest start.env at or above `moduleFile`, if there is one: sets DirOfThisFile, then the variables of
/// [ENVIRONS], then those of the operating system's own section.
void mzComReadStartEnv(VariableTable& table, std::u16string_view moduleFile);

/// Reads the first section of `file` whose header line begins with `header`, in any case.
void mzComReadStartEnvSection(std::istream& file, VariableTable& table, std::u16string_view header);

} // namespace ovarin
