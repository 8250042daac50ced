/*
 * Keeps the frame and the centre line of a sketch consistent when it is scaled or moved. Derived
 * sketches build on `transformFrame` and mirror their own shapes when it returns true.
 */
#include "libs/model3d/sketches/m3dSketchBaseC.h"

namespace ovarin {

bool m3dSketchBaseC::getCenterLinePoints(vectorC2d& start, vectorC2d& end) const
{
    const auto line = existingChild<m3dCenterLineC>();
    return line.isValid() && line.getEndPoints(start, end);
}

bool m3dSketchBaseC::getCenterLine3d(vectorC3d& start, vectorC3d& end) const
{
    vectorC2d first;
    vectorC2d second;
    if (!getCenterLinePoints(first, second))
        return false;

    const Matrix4x4 frame = getMatrix();
    start = placePoint(first, frame);
    end = placePoint(second, frame);
    return true;
}

bool m3dSketchBaseC::scale(double factor) const
{
    // Only the origin of the frame grows, and the drawing is scaled separately. With factor 2, an
    // origin at 10 and a point 3 along X give 20 + 6, twice the former 13.
    scaleMatrixTranslation(getMatrixObj(), factor);
    existingChild<m3dCenterLineC>().scale(factor);
    getSketchOn().scale(factor);
    return true;
}

bool m3dSketchBaseC::transform(const Matrix4x4& matrix) const
{
    transformFrame(matrix);
    return true;
}

bool m3dSketchBaseC::transformFrame(const Matrix4x4& matrix) const
{
    const Matrix4x4 frame = getMatrix() * matrix;
    const bool mirrored = isLeftHandedMatrix(frame);
    // The line is stored in sketch coordinates, so it follows the frame by itself and changes only
    // when Y is reversed.
    if (mirrored)
        existingChild<m3dCenterLineC>().transform(kNegateY);
    setMatrix(rightHanded(frame));
    return mirrored;
}

} // namespace ovarin
