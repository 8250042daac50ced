#include "libs/model/shapes/mBaseShape2dC.h"

#include "libs/model/core/KeyDispatch.h"
#include "libs/model/geometry/BoundingBox.h"
#include "libs/model/shapes/Segments.h"

namespace ovarin {
namespace {

constexpr double kDefaultTolerance = 0.0;

pageMemC<vectorC2d> pointsOf(const mBaseShape2dC& shape, double tolerance)
{
    pageMemC<vectorC2d> points;
    shape.getPoints(points, tolerance);
    return points;
}

} // namespace

double mBaseShape2dC::getLength() const
{
    return dispatch(*this, &mBaseShape2dC::getLength).value_or(0.0);
}

bool mBaseShape2dC::getBoundingBox(vectorC2d& min, vectorC2d& max) const
{
    if (const auto found = dispatch(*this, &mBaseShape2dC::getBoundingBox, min, max))
        return *found;
    return getPointsBoundingBox(pointsOf(*this, kDefaultTolerance), min, max);
}

bool mBaseShape2dC::transform(const Matrix3x3& matrix) const
{
    return dispatch(*this, &mBaseShape2dC::transform, matrix).value_or(false);
}

std::int32_t mBaseShape2dC::getPoints(pageMemC<vectorC2d>& points, double tolerance) const
{
    return dispatch(*this, &mBaseShape2dC::getPoints, points, tolerance).value_or(0);
}

bool mBaseShape2dC::scale(double factor) const
{
    return dispatch(*this, &mBaseShape2dC::scale, factor).value_or(true);
}

std::int32_t mBaseShape2dC::createSegments(double pointTolerance, double fitTolerance, const metaObjectC& output) const
{
    if (const auto created = dispatch(*this, &mBaseShape2dC::createSegments, pointTolerance, fitTolerance, output))
        return *created;
    return appendSegments(pointsOf(*this, pointTolerance), fitTolerance, output);
}

bool mBaseShape2dC::getEndPoints(vectorC2d& start, vectorC2d& end) const
{
    if (const auto found = dispatch(*this, &mBaseShape2dC::getEndPoints, start, end))
        return *found;

    const pageMemC<vectorC2d> points = pointsOf(*this, kDefaultTolerance);
    if (points.size() < 2)
        return false;
    start = points.front();
    end = points.back();
    return true;
}

bool mBaseShape2dC::setEndPoints(vectorC2d start, vectorC2d end) const
{
    return dispatch(*this, &mBaseShape2dC::setEndPoints, start, end).value_or(false);
}

bool mBaseShape2dC::reverse() const
{
    return dispatch(*this, &mBaseShape2dC::reverse).value_or(false);
}

mObjPoint2dC mBaseShape2dC::pointItem(std::int32_t index) const
{
    // For two or three points, a walk is far cheaper than a list container with its cache and its lock.
    std::int32_t position = 0;
    for (const metaTreePtrT point : children(mObjPoint2dC::classKey())) {
        if (position++ == index)
            return mObjPoint2dC(point);
    }
    return as<metaObjListPoint2dContainerC>().getPointAt(index);
}

} // namespace ovarin
