#pragma once

#include "libs/TRovCore/loader/trace/SourceSpot.h"
#include "libs/TRovCore/loader/values/mzComStringC.h"

namespace ovarin::TRovCadXchg {

/// The lower, the more important. Any value is a level.
enum class warnLevel : std::int32_t { error = 0 };

/// Traces a warning about a part that is being built, and shows it unless `level` is above the option
/// "DisplayCreationWarningLevel" of the application `module`. Returns whether the level was low enough.
bool displayCreationWarningI(warnLevel level, const mzComStringC& source, const mzComStringC& message,
                             const mzComStringC& module, const SourceSpot& where = SourceSpot::current());

} // namespace ovarin::TRovCadXchg
