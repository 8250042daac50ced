/*
 * Handles a curve through its stored points, which are read, moved and scaled as one list.
 * Splitting it into simpler shapes is left to `appendSegments`, which receives a copy of the
 * points.
 */
#include "libs/model/shapes/mBaseIntCrv2dC.h"

#include "libs/model/shapes/Segments.h"

namespace ovarin {

void mBaseIntCrv2dC::readPoints(pageMemC<vectorC2d>& points) const
{
    for (const mObjPoint2dC& point : children<mObjPoint2dC>())
        points.append(point.get());
}

std::int32_t mBaseIntCrv2dC::buildSegments(double tolerance, const metaObjectC& output) const
{
    pageMemC<vectorC2d> points;
    readPoints(points);
    return appendSegments(std::move(points), tolerance, output);
}

bool mBaseIntCrv2dC::transform(const Matrix3x3& matrix) const
{
    getPointList().transformAll(matrix);
    return true;
}

std::int32_t mBaseIntCrv2dC::getPoints(pageMemC<vectorC2d>& points, double /*tolerance*/) const
{
    // `readPoints` appends, so old content has to go first. The result is the stored points
    // themselves, whatever the tolerance.
    points.clear();
    readPoints(points);
    return points.count();
}

bool mBaseIntCrv2dC::scale(double factor) const
{
    getPointList().scaleAll(factor);
    return true;
}

std::int32_t mBaseIntCrv2dC::createSegments(double /*pointTolerance*/, double fitTolerance,
                                            const metaObjectC& output) const
{
    // Only the fit tolerance has an effect here.
    return buildSegments(fitTolerance, output);
}

} // namespace ovarin
