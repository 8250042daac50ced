/*
 * Measures, samples and moves a circle stored as a centre and a radius. Sampling treats it as a
 * conic with two equal radii.
 */
#include "libs/model/shapes/mBaseCircle2dC.h"

#include "libs/model/geometry/Angles.h"
#include "libs/model/geometry/Conic.h"

namespace ovarin {

double mBaseCircle2dC::getLength() const
{
    return getRadius() * kFullTurnRadians;
}

bool mBaseCircle2dC::getBoundingBox(vectorC2d& min, vectorC2d& max) const
{
    const vectorC2d center = getPoint();
    const double radius = getRadius();
    // Centre (2, 3) with radius 1 gives (1, 2) to (3, 4).
    min = center - vectorC2d{radius, radius};
    max = center + vectorC2d{radius, radius};
    return true;
}

bool mBaseCircle2dC::transform(const Matrix3x3& matrix) const
{
    // Only the centre is mapped and the radius stays as stored; `scale` is what changes both.
    getPointObj().transform(matrix);
    return true;
}

std::int32_t mBaseCircle2dC::getPoints(pageMemC<vectorC2d>& points, double tolerance) const
{
    const vectorC2d center = getPoint();
    const double radius = getRadius();
    points = Conic{center, radius, radius}.sampleInSteps(0.0, kFullTurnRadians, tolerance);
    return points.count();
}

bool mBaseCircle2dC::scale(double factor) const
{
    getPointObj().scale(factor);
    setRadius(getRadius() * factor);
    return true;
}

} // namespace ovarin
