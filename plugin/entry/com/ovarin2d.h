#pragma once

#include "libs/platform/ole.h"

namespace ovarin {

/// The class object of "ovarin2d.ovarin2d". It lives as long as the library.
IClassFactory& ovarin2dClassObject();

} // namespace ovarin
