#pragma once

#include "libs/model/math/vectorC2d.h"

namespace ovarin {

/// The point of a box that a location index names. Any other index names the top right, as 3 does.
///
///     1 2 3
///     4 5 6
///     7 8 9
constexpr vectorC2d attributeLocation(vectorC2d lowerLeft, vectorC2d upperRight, int locationIndex)
{
    if (locationIndex < 1 || locationIndex > 9)
        return upperRight;

    const vectorC2d middle = (lowerLeft + upperRight) * 0.5;
    const double columns[] = {lowerLeft.x, middle.x, upperRight.x};
    const double rows[] = {upperRight.y, middle.y, lowerLeft.y};
    return {columns[(locationIndex - 1) % 3], rows[(locationIndex - 1) / 3]};
}

} // namespace ovarin
