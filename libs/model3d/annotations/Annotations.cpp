/*
 * Scales and moves annotations in place: the steps for the stored point are shared through the
 * base class, and a face adds its direction, which is transformed but not scaled.
 */
#include "libs/model3d/annotations/Annotations.h"

namespace ovarin {

bool m3dAnnotationC::scalePoint(double factor) const
{
    getPointObj().scale(factor);
    return true;
}

bool m3dAnnotationC::transformPoint(const Matrix4x4& matrix) const
{
    getPointObj().transform(matrix);
    return true;
}

bool m3dAnnotationFaceC::transform(const Matrix4x4& matrix) const
{
    transformPoint(matrix);
    const mObjVec3dC direction = getVectorObj();
    direction.set(transformDirection(direction.get(), matrix));
    return true;
}

} // namespace ovarin
