#pragma once

#include "libs/model/math/vectorC2d.h"

#include <optional>

namespace ovarin {

/// The vector turned counter-clockwise by a right angle.
constexpr vectorC2d perpendicular(vectorC2d v)
{
    return {-v.y, v.x};
}

/// The vector of length 1 that points from one point to another; none when they coincide.
std::optional<vectorC2d> directionFromTo(vectorC2d from, vectorC2d to);

/// Where the line through `a` and `b` meets the line through `c` and `d`. False, with `intersection` untouched, for
/// lines that are exactly parallel.
bool intersectLines2d(vectorC2d a, vectorC2d b, vectorC2d c, vectorC2d d, vectorC2d& intersection);

/// False, with `center` untouched, when the points lie on one line.
bool circleCenterFrom3Points(vectorC2d p0, vectorC2d p1, vectorC2d p2, vectorC2d& center);

/// The foot of the perpendicular from `point` onto the line through `a` and `b`; `a` when those two coincide.
vectorC2d projectPointOnLine2d(vectorC2d point, vectorC2d a, vectorC2d b);

/// The distance from `point` to that foot.
inline double distancePointToLine2d(vectorC2d point, vectorC2d a, vectorC2d b)
{
    return length(point - projectPointOnLine2d(point, a, b));
}

} // namespace ovarin
