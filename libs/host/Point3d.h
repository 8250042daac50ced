#pragma once

namespace ovarin {

/// A point or vector as the host takes it, in drawing units.
struct Point3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Point3d() = default;
    constexpr Point3d(double xValue, double yValue, double zValue = 0.0) : x(xValue), y(yValue), z(zValue) {}

    /// Any other type with the coordinates `x`, `y` and `z` is accepted wherever a point is.
    template <class Vector>
    requires requires(const Vector& vector) { vector.x + vector.y + vector.z; }
    constexpr Point3d(const Vector& vector) : Point3d(vector.x, vector.y, vector.z) {}

    /// The same point as another type of three coordinates.
    template <class Vector>
    constexpr Vector to() const
    {
        return Vector{x, y, z};
    }

    friend constexpr bool operator==(const Point3d&, const Point3d&) = default;
};

} // namespace ovarin
