/*
 * Applies scaling and transforming to the stored values of a thread. Scaling multiplies the four
 * lengths and five points; a transformation moves the same five points and turns the axis
 * direction, but leaves the lengths.
 */
#include "libs/model3d/annotations/ThreadSpecifications.h"

namespace ovarin {

bool m3dAnnotationThreadSpecificationC::scale(double factor) const
{
    for (const metaObjDoubleC& measure : {threadLength(), threadDiameter(), featureDiameter(), threadPitch()})
        multiply(measure, factor);
    multiply(getAxisStartPointObj(), factor);
    for (const metaObjPoint3dC& point : diameterPoints())
        multiply(point, factor);
    return true;
}

bool m3dAnnotationThreadSpecificationC::transform(const Matrix4x4& matrix) const
{
    setAxisStartPoint(transformPoint(getAxisStartPoint(), matrix));
    setAxisDirection(transformDirection(getAxisDirection(), matrix));
    for (const metaObjPoint3dC& point : diameterPoints())
        point.set(transformPoint(point.get(), matrix));
    return true;
}

// The axis start point is not among these, so both callers handle it separately.
std::array<metaObjPoint3dC, 4> m3dAnnotationThreadSpecificationC::diameterPoints() const
{
    return {getDiameterStartPointObj(), getDiameterEndPointObj(), getFeatureDiameterStartPointObj(),
            getFeatureDiameterEndPointObj()};
}

} // namespace ovarin
