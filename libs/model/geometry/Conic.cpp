#include "libs/model/geometry/Conic.h"

#include "libs/model/geometry/Angles.h"

#include <algorithm>

namespace ovarin {
namespace {

constexpr double kDefaultStep = 0.08726646259971647;
constexpr double kFinestStep = 1e-5;

/// A sweep that exceeds a whole number of steps by no more than this still takes that number. The angles that an arc's
/// points give are rounded, and an arc of 10 degrees would otherwise take three stretches from one start and two from
/// another.
constexpr double kRoundingInSteps = 1e-9;

double usableStep(double step)
{
    return step > 0.0 ? std::clamp(step, kFinestStep, kFullTurnRadians) : kDefaultStep;
}

} // namespace

vectorC2d Conic::pointAt(double parameter) const
{
    const vectorC2d direction = directionAt(parameter);
    return center + rotated({radius1 * direction.x, radius2 * direction.y}, rotation);
}

pageMemC<vectorC2d> Conic::sampleInSteps(double first, double last, double step) const
{
    if (!std::isfinite(last - first))
        return {};

    step = usableStep(step);
    pageMemC<vectorC2d> points;
    if (first < last)
        points.append(pointAt(first));

    // The parameter is summed up: its rounding decides whether the step just before `last` gets a point.
    for (double parameter = first + step; parameter < last - step; parameter += step)
        points.append(pointAt(parameter));
    points.append(pointAt(last));
    return points;
}

pageMemC<vectorC2d> Conic::sampleEvenly(double first, double last, double step) const
{
    const double sweep = last - first;
    if (!std::isfinite(sweep))
        return {};

    const double steps = sweep / usableStep(step);
    const auto stretches =
        steps > 0.0 ? std::max(1, static_cast<std::int32_t>(std::ceil(steps - kRoundingInSteps))) : 0;
    pageMemC<vectorC2d> points{pointAt(first)};
    for (std::int32_t i = 1; i <= stretches; ++i)
        points.append(pointAt(first + i * (sweep / stretches)));
    return points;
}

} // namespace ovarin
