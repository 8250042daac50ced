#pragma once

#include "libs/model/math/vectorC2d.h"

#include <array>

namespace ovarin {

/// A transformation of the plane, stored row by row. Points are row vectors multiplied from the left, so the first two
/// rows are the images of the axes and the last row is the translation. The third column is not used.
struct Matrix3x3 : std::array<double, 9> {};

/// The first two components of (x, y, 1) times the matrix.
constexpr vectorC2d transformPoint(vectorC2d p, const Matrix3x3& m)
{
    return {p.x * m[0] + p.y * m[3] + m[6], p.x * m[1] + p.y * m[4] + m[7]};
}

/// Whether the transformation turns counter-clockwise into clockwise.
constexpr bool mirrors(const Matrix3x3& m)
{
    return m[0] * m[4] - m[1] * m[3] < 0.0;
}

} // namespace ovarin
