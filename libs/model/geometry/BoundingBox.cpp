/*
 * Grows a box along the axes point by point and hands out its corners.
 */
#include "libs/model/geometry/BoundingBox.h"

#include <algorithm>

namespace ovarin {

void BoundingBox2d::include(vectorC2d point)
{
    // Because the box starts inside out, a first point of (3, 4) becomes both corners.
    min_ = {std::min(min_.x, point.x), std::min(min_.y, point.y)};
    max_ = {std::max(max_.x, point.x), std::max(max_.y, point.y)};
    empty_ = false;
}

bool BoundingBox2d::getCorners(vectorC2d& min, vectorC2d& max) const
{
    min = min_;
    max = max_;
    return !empty_;
}

bool getPointsBoundingBox(const pageMemC<vectorC2d>& points, vectorC2d& min, vectorC2d& max)
{
    // Has to come first, since `getCorners` writes even for an empty box.
    if (points.empty())
        return false;

    BoundingBox2d box;
    for (const vectorC2d point : points)
        box.include(point);
    return box.getCorners(min, max);
}

} // namespace ovarin
