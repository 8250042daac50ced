#pragma once

#include <cmath>

namespace ovarin {

/// A point or a direction in space.
struct vectorC3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr bool operator==(const vectorC3d&) const = default;

    friend constexpr vectorC3d operator+(vectorC3d a, vectorC3d b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr vectorC3d operator-(vectorC3d a, vectorC3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr vectorC3d operator-(vectorC3d v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr vectorC3d operator*(vectorC3d v, double f) { return {v.x * f, v.y * f, v.z * f}; }
    friend constexpr vectorC3d operator*(double f, vectorC3d v) { return v * f; }
    friend constexpr vectorC3d operator/(vectorC3d v, double d) { return {v.x / d, v.y / d, v.z / d}; }
};

constexpr double dot(vectorC3d a, vectorC3d b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr vectorC3d cross(vectorC3d a, vectorC3d b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double length(vectorC3d v)
{
    return std::sqrt(dot(v, v));
}

/// The vector of length 1 with the direction of `v`; the zero vector when `v` has no direction or no finite length.
inline vectorC3d normalized(vectorC3d v)
{
    const double size = length(v);
    return size > 0.0 && std::isfinite(size) ? v / size : vectorC3d{};
}

} // namespace ovarin
