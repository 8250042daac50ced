#pragma once

#include "libs/model/math/vectorC3d.h"

// How a direction stands to the direction of a view. Both have length 1; neither test holds for one that is no number.

namespace ovarin {

inline bool isAlongView(vectorC3d direction, vectorC3d view)
{
    constexpr double kLeastCosine = 0.99999999;
    return std::abs(dot(direction, view)) >= kLeastCosine;
}

inline bool isAcrossView(vectorC3d direction, vectorC3d view)
{
    constexpr double kMostCosine = 1e-8;
    return direction != vectorC3d{} && std::abs(dot(direction, view)) <= kMostCosine;
}

} // namespace ovarin
