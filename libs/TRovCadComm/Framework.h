#pragma once

#include "libs/TRovCore/api/mzIComEngine.h"
#include "libs/TRovCore/api/mzIComFramework.h"

namespace ovarin::TRovCadComm {

/// Empty when the engine cannot be had.
mzComPtrT<mzIComEngine> getEngine();

/// Empty when there is no engine, or it gives no framework object.
mzComPtrT<mzIComFramework> getFramework(const mzComPtrT<mzIComEngine>& engine = getEngine());

} // namespace ovarin::TRovCadComm
