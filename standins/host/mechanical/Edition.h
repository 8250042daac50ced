#pragma once

#include "standins/host/core/World.h"

namespace ovarin::standin::cad {

/// Makes the host the edition that the set-up names; README.md beside this file describes it.
void installEdition(World& world, const Json& setUp);

} // namespace ovarin::standin::cad
