/*
 * Moves, scales and finds cosmetic sketches, and turns one about its centre line when it does not
 * face the viewer. Their shapes are 2D, so a mirrored frame requires negating every y as well.
 */
#include "libs/model3d/sketches/CosmeticSketches.h"

#include "libs/model/geometry/Angles.h"
#include "libs/model3d/core/ViewDirection.h"

#include <algorithm>

namespace ovarin {

std::optional<Matrix4x4> m3dCosSketchC::getFrameInView(vectorC3d direction) const
{
    const Matrix4x4 frame = getMatrix();
    if (isAlongView(frame.normal(), direction))
        return frame;

    vectorC3d start;
    vectorC3d end;
    // The normal can reach the view direction by a turn about the line only if the line is at
    // right angles to that direction.
    if (!getCenterLine3d(start, end) || !isAcrossView(normalized(end - start), direction))
        return std::nullopt;

    // The cosine does not tell which way round the sketch must turn.
    const double degrees = toDegrees(std::acos(std::clamp(dot(frame.normal(), direction), -1.0, 1.0)));
    // Rounding could push the product past 1, hence the clamp before `acos`. For perpendicular
    // vectors the angle is 90; if that turn faces away, 270 is the one that fits.
    const Matrix4x4 turned = frame * rotationMatrixAboutLine(start, end - start, degrees);
    if (isAlongView(turned.normal(), direction))
        return turned;
    return frame * rotationMatrixAboutLine(start, end - start, kFullTurnDegrees - degrees);
}

bool m3dCosSketchC::scale(double factor) const
{
    m3dSketchBaseC::scale(factor);
    getCosShapes().scaleAll(factor);
    return true;
}

bool m3dCosSketchC::transform(const Matrix4x4& matrix) const
{
    if (transformFrame(matrix))
        getCosShapes().transformAll(kNegateY);
    return true;
}

m3dCosSketchC m3dCosmeticDrawsC::findByName(const mzComStringC& name) const
{
    for (m3dCosSketchC sketch : *this) {
        if (sketch.getName() == name)
            return sketch;
    }
    return {};
}

} // namespace ovarin
