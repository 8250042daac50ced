#pragma once

#include "libs/model/math/vectorC3d.h"

#include <array>

namespace ovarin {

/// A transformation of space, stored row by row. Points are row vectors multiplied from the left, so the first three
/// rows are the images of the axes and the last row is the translation.
struct Matrix4x4 : std::array<double, 16> {
    static constexpr Matrix4x4 identity() { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }
};

/// The first three components of (x, y, z, 1) times the matrix.
constexpr vectorC3d transformPoint(vectorC3d p, const Matrix4x4& m)
{
    return {p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
            p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]};
}

} // namespace ovarin
