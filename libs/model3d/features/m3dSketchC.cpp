/*
 * Measures, scales and moves a sketch, and keeps track of the feature on which it lies. Loops and
 * shapes are stored in the sketch's own coordinates, so a motion acts on the frame and reaches
 * them only when it mirrors.
 */
#include "libs/model3d/features/m3dSketchC.h"

#include "libs/model/geometry/BoundingBox.h"

namespace ovarin {

bool m3dSketchC::getLoopsBoundingBox(vectorC2d& min, vectorC2d& max) const
{
    BoundingBox2d box;
    for (const m3dLoopC& loop : getLoops())
        box.includeBoxOf(loop);

    vectorC2d low;
    vectorC2d high;
    if (!box.getCorners(low, high))
        return false;
    min = low;
    max = high;
    return true;
}

bool m3dSketchC::scale(double factor) const
{
    // Each of the two base classes scales its own share, so both have to be called by name.
    m3dFeatGenC::scale(factor);
    m3dSketchBaseC::scale(factor);
    for (const m3dLoopC& loop : getLoops())
        loop.scaleAll(factor);
    existingChild<m3dSketchShapeCollectionC>().scaleAll(factor);
    return true;
}

bool m3dSketchC::transform(const Matrix4x4& matrix) const
{
    m3dFeatGenC::transform(matrix);
    const bool mirrored = transformFrame(matrix);
    getSketchOn().transform(matrix);
    // The flip in y makes up for the mirroring that `transformFrame` reports: a loop point (3, 2)
    // becomes (3, -2).
    if (mirrored) {
        for (const m3dLoopC& loop : getLoops())
            loop.transformAll(kNegateY);
        getShapeCollection().transformAll(kNegateY);
    }
    return true;
}

bool m3dSketchC::getReferencedFeatures(FeatureNames& names) const
{
    const m3dSketchOnC support = getSketchOn();
    // A plane takes precedence over a face. With neither, nothing is appended and the answer is
    // still true.
    if (support.hasPlane())
        names.append(support.getPlaneName());
    else if (support.hasFace())
        names.append(support.getFaceParam().getName());
    return true;
}

std::int32_t m3dSketchC::renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const
{
    return getSketchOn().renamePlaneReference(oldName, newName) + renameInHistory(oldName, newName);
}

} // namespace ovarin
