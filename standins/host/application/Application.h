#pragma once

#include "standins/host/core/World.h"

namespace ovarin::standin::cad {

/// Gives an empty world its application, with the plain edition's commands and kinds of entity, but no drawing yet.
void createApplication(World& world, const Json& setUp);

/// Everything but the drawings' contents.
Json stateToJson(const World& world);

} // namespace ovarin::standin::cad
