#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"

namespace ovarin {

/// A German source text in the user's language; the text itself when this deliverable carries no translation of it.
/// Write a literal with an umlaut as u"...".
mzComStringC TranslateText(const mzComStringC& text);

} // namespace ovarin
