#pragma once

#include "libs/model/math/vectorC2d.h"

#include <numbers>

// Angles run counter-clockwise from the positive x axis. Documents store degrees.

namespace ovarin {

constexpr double kFullTurnDegrees = 360.0;
constexpr double kFullTurnRadians = 2.0 * std::numbers::pi;

/// From here on, a measured angle cannot be told from a full turn.
constexpr double kAlmostFullTurnDegrees = 359.9999;

constexpr double toRadians(double degrees)
{
    return degrees / 180.0 * std::numbers::pi;
}

constexpr double toDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

/// The degrees by which `from` must turn counter-clockwise to point along `to`, in [0, 359.9999): a hair below a full
/// turn reads as a hair above 0. It is 0 when either vector has no length.
double angleBetween2d(vectorC2d from, vectorC2d to);

/// The same, from the positive x axis.
double angleOf(vectorC2d direction);

/// The vector of length 1 at that angle.
vectorC2d directionAt(double radians);

vectorC2d rotated(vectorC2d v, double radians);

} // namespace ovarin
