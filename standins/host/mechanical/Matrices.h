#pragma once

#include "standins/host/core/Object.h"
#include "standins/host/drawing/Geometry.h"

namespace ovarin::standin::cad {

/// The maker of matrices, points and vectors.
const ObjectClass& geometryApplicationClass();

/// The transform that a matrix or a folder keeps among its properties.
Placement transformOf(const Object& object);
void setTransform(Object& object, const Placement& transform);

/// A new matrix.
Object& makeMatrix(World& world, const Placement& transform);
/// The value of an argument that is a matrix.
Placement matrixArgument(const Arguments& arguments, std::size_t index);

/// The angle by which the transform turns the x axis about the z axis.
double angleOf(const Placement& transform);

} // namespace ovarin::standin::cad
