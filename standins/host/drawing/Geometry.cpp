/*
 * Works out where nested blocks land in their surroundings and how large a box their curves need.
 * A placement is an origin plus three axis vectors, so applying it is a weighted sum of those
 * axes. The box grows point by point, and an arc is reduced to its ends and the extremes lying on
 * it.
 */
#include "standins/host/drawing/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ovarin::standin::cad {
namespace {

/// The angle from `start` up to `end`, above 0 and at most one turn.
double sweep(double start, double end)
{
    constexpr double kTurn = 2 * std::numbers::pi;
    const double rest = std::fmod(end - start, kTurn);
    // std::fmod keeps the sign of its first operand, so from 3π/2 to π/2 it gives -π, which
    // becomes π. Equal angles give 0 and count as a full turn.
    return rest > 0 ? rest : rest + kTurn;
}

} // namespace

Vector along(const Vector& base, const Vector& step, double factor)
{
    return {base[0] + factor * step[0], base[1] + factor * step[1], base[2] + factor * step[2]};
}

Placement Placement::of(const Vector& basePoint, const Vector& point, const Vector& scale, double rotation)
{
    const double cosine = std::cos(rotation);
    const double sine = std::sin(rotation);
    Placement result;
    result.axes = {
        {{scale[0] * cosine, scale[0] * sine, 0}, {-scale[1] * sine, scale[1] * cosine, 0}, {0, 0, scale[2]}}};
    // Subtracting the turned base point makes place(basePoint) come out as `point`.
    result.origin = along(point, result.turn(basePoint), -1.0);
    return result;
}

Vector Placement::turn(const Vector& direction) const
{
    Vector result{};
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        result = along(result, axes[axis], direction[axis]);
    }
    return result;
}

Placement Placement::place(const Placement& inner) const
{
    // The inner origin is a position and gets shifted; its axes are directions and are only
    // turned.
    return {place(inner.origin), {turn(inner.axes[0]), turn(inner.axes[1]), turn(inner.axes[2])}};
}

void Extents::add(const Vector& point)
{
    for (std::size_t axis = 0; axis < point.size(); ++axis) {
        lowest_[axis] = empty_ ? point[axis] : std::min(lowest_[axis], point[axis]);
        highest_[axis] = empty_ ? point[axis] : std::max(highest_[axis], point[axis]);
    }
    empty_ = false;
}

void Extents::addArc(const Vector& centre, const Vector& first, const Vector& second, double start, double end)
{
    const auto addAt = [&](double angle) {
        add(along(along(centre, first, std::cos(angle)), second, std::sin(angle)));
    };
    addAt(start);
    addAt(end);
    for (std::size_t axis = 0; axis < centre.size(); ++axis) {
        // Each coordinate has the form c + a cos t + b sin t, which is highest at atan2(b, a) and
        // lowest half a turn later.
        const double peak = std::atan2(second[axis], first[axis]);
        for (const double extreme : {peak, peak + std::numbers::pi}) {
            if (sweep(start, extreme) <= sweep(start, end)) {
                addAt(extreme);
            }
        }
    }
}

} // namespace ovarin::standin::cad
