#pragma once

#include "libs/TRovCadComm/Application.h"
#include "libs/platform/Window.h"

// The catalogue's own texts and dialogs.

namespace ovarin::TRovCadComm {

/// The catalogue's text for a resource key. A failure is shown to the user and gives an empty text.
mzComStringC translateResourceText(const mzComStringC& input,
                                   const mzComStringC& translationSet = getUserApplicationName());

/// Lets the user choose a file; the three texts go to the catalogue as they are.
/// Empty when no file was chosen, or the dialog could not be shown.
mzComStringC openFileDialog(const mzComStringC& first, const mzComStringC& filter, const mzComStringC& third);

/// Makes `window` the owner of the catalogue's dialogs. False when the framework cannot be reached.
bool setUIParentWindow(platform::WindowHandle window);

} // namespace ovarin::TRovCadComm
