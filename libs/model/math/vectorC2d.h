/*
 * Plane vector arithmetic on plain values, usable in constant expressions except for `length`,
 * which needs `std::sqrt`. The default members make a fresh vector the origin.
 */
#pragma once

#include <cmath>

namespace ovarin {

/// A point or a direction in the plane.
struct vectorC2d {
    double x = 0.0;
    double y = 0.0;

    // Exact comparison, with no tolerance for rounding.
    constexpr bool operator==(const vectorC2d&) const = default;

    friend constexpr vectorC2d operator+(vectorC2d a, vectorC2d b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr vectorC2d operator-(vectorC2d a, vectorC2d b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr vectorC2d operator-(vectorC2d v) { return {-v.x, -v.y}; }
    friend constexpr vectorC2d operator*(vectorC2d v, double factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr vectorC2d operator*(double factor, vectorC2d v) { return v * factor; }
    friend constexpr vectorC2d operator/(vectorC2d v, double divisor) { return {v.x / divisor, v.y / divisor}; }
};

constexpr double dot(vectorC2d a, vectorC2d b)
{
    return a.x * b.x + a.y * b.y;
}

/// Positive when `b` lies counter-clockwise of `a`.
constexpr double cross(vectorC2d a, vectorC2d b)
{
    // (1, 0) and (0, 1) give 1, swapped they give -1, and parallel vectors give 0.
    return a.x * b.y - a.y * b.x;
}

inline double length(vectorC2d v)
{
    // The squares overflow for coordinates beyond about 1e154, and the length is then infinite.
    return std::sqrt(dot(v, v));
}

} // namespace ovarin
