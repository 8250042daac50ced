#pragma once

#include "libs/TRovCore/api/mzIComFramework.h"

namespace ovarin::TRovCadComm {

/// The engine's framework object; empty when there is no engine or it gives none.
mzComPtrT<mzIComFramework> getFramework();

} // namespace ovarin::TRovCadComm
