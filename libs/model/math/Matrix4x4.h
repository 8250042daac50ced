#pragma once

#include "libs/model/math/vectorC3d.h"

#include <array>

namespace ovarin {

/// A transformation of space, stored row by row. Points are row vectors multiplied from the left, so the first three
/// rows are the images of the axes and the last row is the translation. As a frame, it places an object.
struct Matrix4x4 : std::array<double, 16> {
    static constexpr Matrix4x4 identity() { return scaling(1.0); }
    static constexpr Matrix4x4 scaling(double f) { return {{f, 0, 0, 0, 0, f, 0, 0, 0, 0, f, 0, 0, 0, 0, 1}}; }
    static constexpr Matrix4x4 translation(vectorC3d t)
    {
        return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, t.x, t.y, t.z, 1}};
    }

    constexpr vectorC3d xAxis() const { return row(0); }
    constexpr vectorC3d yAxis() const { return row(1); }
    constexpr vectorC3d normal() const { return row(2); }
    constexpr vectorC3d origin() const { return row(3); }

    constexpr void setYAxis(vectorC3d axis) { setRow(1, axis); }
    constexpr void setOrigin(vectorC3d point) { setRow(3, point); }

private:
    constexpr vectorC3d row(std::size_t r) const { return {(*this)[4 * r], (*this)[4 * r + 1], (*this)[4 * r + 2]}; }

    constexpr void setRow(std::size_t r, vectorC3d v)
    {
        (*this)[4 * r] = v.x;
        (*this)[4 * r + 1] = v.y;
        (*this)[4 * r + 2] = v.z;
    }
};

/// Applies `first` and then `second`.
Matrix4x4 operator*(const Matrix4x4& first, const Matrix4x4& second);

/// The first three components of (x, y, z, 0) times the matrix: without the translation, and not normalised.
constexpr vectorC3d transformDirection(vectorC3d d, const Matrix4x4& m)
{
    return d.x * m.xAxis() + d.y * m.yAxis() + d.z * m.normal();
}

/// The first three components of (x, y, z, 1) times the matrix.
constexpr vectorC3d transformPoint(vectorC3d p, const Matrix4x4& m)
{
    return transformDirection(p, m) + m.origin();
}

constexpr bool isLeftHandedMatrix(const Matrix4x4& m)
{
    return dot(cross(m.xAxis(), m.yAxis()), m.normal()) < 0.0;
}

/// The frame with its Y axis reversed if it is left-handed. A mirrored frame so keeps its mirrored normal.
Matrix4x4 rightHanded(Matrix4x4 frame);

/// The inverse of a rotation or mirroring with a translation. A scaling or shearing is not undone by it.
Matrix4x4 invertRigidMatrix(const Matrix4x4& m);

/// A right-handed rotation about a line through the origin; the identity when the axis has no direction.
Matrix4x4 rotationMatrixAboutAxis(vectorC3d axis, double degrees);

/// The same about the line through `point`.
Matrix4x4 rotationMatrixAboutLine(vectorC3d point, vectorC3d axis, double degrees);

} // namespace ovarin
