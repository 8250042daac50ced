/*
 * Measures counter-clockwise angles between plane vectors and turns angles back into directions
 * and rotations.
 */
#include "libs/model/geometry/Angles.h"

#include <algorithm>

namespace ovarin {
namespace {

/// A component of a unit vector below this is rounding noise.
constexpr double kAxisTolerance = 1e-8;

vectorC2d snappedToAxes(vectorC2d unit)
{
    const auto snapped = [](double component) { return std::abs(component) < kAxisTolerance ? 0.0 : component; };
    return {snapped(unit.x), snapped(unit.y)};
}

} // namespace

double angleBetween2d(vectorC2d from, vectorC2d to)
{
    const double fromLength = length(from);
    const double toLength = length(to);
    if (fromLength == 0.0 || toLength == 0.0)
        return 0.0;

    // Without the snapping, a target of (1, -1e-12) seen from (1, 0) would count as a full turn
    // and come out as 0.0001 instead of 0.
    const vectorC2d a = snappedToAxes(from / fromLength);
    const vectorC2d b = snappedToAxes(to / toLength);
    // Rounding can push the product just past 1, where `acos` gives NaN.
    const double shortWay = std::acos(std::clamp(dot(a, b), -1.0, 1.0));
    // `acos` covers only half a turn, so the cross product tells the side: from (1, 0) to (0, -1)
    // it is -1, and 90 degrees become 270.
    const double degrees = toDegrees(cross(a, b) < 0.0 ? kFullTurnRadians - shortWay : shortWay);
    return degrees >= kAlmostFullTurnDegrees ? degrees - kAlmostFullTurnDegrees : degrees;
}

double angleOf(vectorC2d direction)
{
    return angleBetween2d({1.0, 0.0}, direction);
}

vectorC2d directionAt(double radians)
{
    return {std::cos(radians), std::sin(radians)};
}

vectorC2d rotated(vectorC2d v, double radians)
{
    const vectorC2d turn = directionAt(radians);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

} // namespace ovarin
