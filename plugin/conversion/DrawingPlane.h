#pragma once

#include "libs/host/Point3d.h"
#include "libs/model/math/vectorC2d.h"

namespace ovarin {

/// A point or a direction of a figure as the host takes it.
constexpr Point3d onPlane(vectorC2d point)
{
    return {point.x, point.y, 0.0};
}

} // namespace ovarin
