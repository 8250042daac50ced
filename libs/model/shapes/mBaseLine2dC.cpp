/*
 * Measures and edits a straight line through its two stored points. Nothing else is stored, so
 * length and bounding box follow any change of the points.
 */
#include "libs/model/shapes/mBaseLine2dC.h"

#include <algorithm>

namespace ovarin {

double mBaseLine2dC::getLength() const
{
    return length(getEndPoint() - getStartPoint());
}

bool mBaseLine2dC::getBoundingBox(vectorC2d& min, vectorC2d& max) const
{
    const vectorC2d start = getStartPoint();
    const vectorC2d end = getEndPoint();
    // Taken per axis, since the line may run either way: (3, 1) to (0, 2) gives (0, 1) and (3, 2).
    min = {std::min(start.x, end.x), std::min(start.y, end.y)};
    max = {std::max(start.x, end.x), std::max(start.y, end.y)};
    return true;
}

bool mBaseLine2dC::transform(const Matrix3x3& matrix) const
{
    getPoint1Obj().transform(matrix);
    getPoint2Obj().transform(matrix);
    return true;
}

std::int32_t mBaseLine2dC::getPoints(pageMemC<vectorC2d>& points, double /*tolerance*/) const
{
    // Replaces old content. Two points describe a line exactly, so the tolerance is not needed.
    points.assign({getStartPoint(), getEndPoint()});
    return points.count();
}

bool mBaseLine2dC::scale(double factor) const
{
    getPoint1Obj().scale(factor);
    getPoint2Obj().scale(factor);
    return true;
}

bool mBaseLine2dC::getEndPoints(vectorC2d& start, vectorC2d& end) const
{
    start = getStartPoint();
    end = getEndPoint();
    return true;
}

bool mBaseLine2dC::setEndPoints(vectorC2d start, vectorC2d end) const
{
    getPoint1Obj().set(start);
    getPoint2Obj().set(end);
    return true;
}

bool mBaseLine2dC::reverse() const
{
    // Both arguments are read before `setEndPoints` writes, so neither point is lost.
    return setEndPoints(getEndPoint(), getStartPoint());
}

} // namespace ovarin
