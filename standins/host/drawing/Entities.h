#pragma once

#include "standins/host/core/Members.h"
#include "standins/host/drawing/Geometry.h"

namespace ovarin::standin::cad {

/// The members that all entities have, followed by `own`. A member of `own` takes the place of one of the same name.
Members entityMembers(const Members& own);

Vector pointOf(const Object& object, const char* property);
/// Shifts an entity by the arguments of "Move".
void moveEntity(Object& entity, const Arguments& arguments);
/// Adds an entity, as it lies under `placement`, to a box.
void extend(const Object& entity, const Placement& placement, Extents& extents);

/// A block's methods that add an entity of one of the classes here.
Members shapeAdders();
/// The classes of those entities, and that of 3D solids.
std::vector<const ObjectClass*> shapeClasses();

const ObjectClass& attributeDefinitionClass();
const ObjectClass& attributeClass();

} // namespace ovarin::standin::cad
