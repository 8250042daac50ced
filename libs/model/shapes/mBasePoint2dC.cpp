#include "libs/model/shapes/mBasePoint2dC.h"

namespace ovarin {

bool mBasePoint2dC::getBoundingBox(vectorC2d& min, vectorC2d& max) const
{
    min = max = getPoint();
    return true;
}

bool mBasePoint2dC::transform(const Matrix3x3& matrix) const
{
    mObjPoint2dC(childAt(0)).transform(matrix);
    return true;
}

std::int32_t mBasePoint2dC::getPoints(pageMemC<vectorC2d>& points, double /*tolerance*/) const
{
    points.assign({getPoint()});
    return points.count();
}

bool mBasePoint2dC::scale(double factor) const
{
    getPointObj().scale(factor);
    return true;
}

} // namespace ovarin
