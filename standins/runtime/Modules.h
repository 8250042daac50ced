#pragma once

#include "libs/TRovCore/api/mzComModuleStateS.h"

// How the engine walks a module's listeners. They may create and destroy listeners, themselves included, meanwhile.

namespace ovarin::standin {

/// Unless the module runs already: marks it as running, then calls `serverInit` of the listeners that are linked now,
/// highest priority first and, within one priority, oldest first.
void startModule(mzComModuleStateS& module);

/// When the module runs: marks it as stopped, then calls `serverDone` in the opposite order.
void stopModule(mzComModuleStateS& module);

} // namespace ovarin::standin
