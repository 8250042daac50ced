/*
 * Multiplies, inverts and builds transformations for row vectors, where the left factor acts
 * first. The rotation about a line is composed from the one about the origin.
 */
#include "libs/model/math/Matrix4x4.h"

#include "libs/model/geometry/Angles.h"

#include <utility>

namespace ovarin {

Matrix4x4 operator*(const Matrix4x4& first, const Matrix4x4& second)
{
    Matrix4x4 product{};
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            for (std::size_t k = 0; k < 4; ++k)
                product[4 * row + column] += first[4 * row + k] * second[4 * k + column];
        }
    }
    return product;
}

Matrix4x4 rightHanded(Matrix4x4 frame)
{
    // Reversing one axis flips the sign of the determinant, which is what decides handedness.
    if (isLeftHandedMatrix(frame))
        frame.setYAxis(-frame.yAxis());
    return frame;
}

Matrix4x4 invertRigidMatrix(const Matrix4x4& m)
{
    Matrix4x4 inverse = m;
    // The swaps transpose the upper 3x3 part, which inverts it when the axes are perpendicular and
    // of length 1. The origin comes after them, since it is turned by the transposed axes.
    std::swap(inverse[1], inverse[4]);
    std::swap(inverse[2], inverse[8]);
    std::swap(inverse[6], inverse[9]);
    inverse.setOrigin(-transformDirection(m.origin(), inverse));
    return inverse;
}

Matrix4x4 rotationMatrixAboutAxis(vectorC3d axis, double degrees)
{
    const vectorC3d unit = normalized(axis);
    if (unit == vectorC3d{})
        return Matrix4x4::identity();

    const double cosine = std::cos(toRadians(degrees));
    const double sine = std::sin(toRadians(degrees));
    // The part of `v` along the axis stays and the rest turns: about Z by 90 degrees, (1, 0, 0)
    // becomes (0, 1, 0).
    const auto turned = [&](vectorC3d v) {
        const vectorC3d along = dot(unit, v) * unit;
        return along + cosine * (v - along) + sine * cross(unit, v);
    };
    const vectorC3d x = turned({1, 0, 0});
    const vectorC3d y = turned({0, 1, 0});
    const vectorC3d z = turned({0, 0, 1});
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, 0, 0, 0, 1}};
}

Matrix4x4 rotationMatrixAboutLine(vectorC3d point, vectorC3d axis, double degrees)
{
    // Moves `point` to the origin, rotates there and moves back, so `point` itself stays fixed.
    return Matrix4x4::translation(-point) * (rotationMatrixAboutAxis(axis, degrees) * Matrix4x4::translation(point));
}

} // namespace ovarin
