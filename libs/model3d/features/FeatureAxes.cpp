/*
 * Tells whether a feature's axis lies along or across a view, and moves its end points by a
 * matrix.
 */
#include "libs/model3d/features/FeatureAxes.h"

#include "libs/model3d/core/ViewDirection.h"

namespace ovarin {

bool classifyFeatureAxis(m3dFeatureAxisS& axis, vectorC3d viewDirection)
{
    const vectorC3d direction = normalized(axis.end - axis.start);
    if (isAlongView(direction, viewDirection))
        axis.kind = m3dFeatureAxisS::Kind::alongView;
    else if (isAcrossView(direction, viewDirection))
        axis.kind = m3dFeatureAxisS::Kind::acrossView;
    else
        return false;
    return true;
}

void transformAxisPoints(m3dFeatureAxisS& axis, const Matrix4x4& matrix)
{
    // Kind and diameter stay as they were, so after a turn the axis must be classified again.
    axis.start = transformPoint(axis.start, matrix);
    axis.end = transformPoint(axis.end, matrix);
}

} // namespace ovarin
