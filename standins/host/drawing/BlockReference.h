#pragma once

#include "standins/host/core/Object.h"
#include "standins/host/drawing/Geometry.h"

namespace ovarin::standin::cad {

/// A placed block: its link "Block" is the definition, and its items are its attributes.
const ObjectClass& blockReferenceClass();

/// Adds a reference with the properties `values` to `parent`. Unless they hold "Attributes", it gets one
/// for each attribute definition that its block has now. Refuses a block that is unknown or would contain itself.
Object& addBlockReference(Object& parent, Json values);

/// Moves and turns a reference, and its attributes with it.
void placeReference(Object& reference, const Vector& point, double rotation);

/// Whether `block` holds a reference to `inner`, at whatever depth.
bool refersTo(const Object& block, const Object& inner);

} // namespace ovarin::standin::cad
