/*
 * Moves and scales dimensions by passing the work on to the stored points of the dimension and of
 * its references.
 */
#include "libs/model/drawing/Dimensions.h"

namespace ovarin {

void m2dDimRefC::scale(double factor) const
{
    getPointObj().scale(factor);
    // Looked up without creating it: `child` would add a radius to a reference that has none, and
    // `hasDimRad` would then answer true.
    existingChild<metaObjDoubleC>(kDimRad).scale(factor);
}

bool m2dDimBaseC::transform(const Matrix3x3& matrix) const
{
    getPointObj().transform(matrix);
    for (const m2dDimRefC& reference : getDimRefs())
        reference.getPointObj().transform(matrix);
    return true;
}

bool m2dDimBaseC::scale(double factor) const
{
    getPointObj().scale(factor);
    for (const m2dDimRefC& reference : getDimRefs())
        reference.scale(factor);
    return true;
}

bool m2dDimsC::scaleAll(double factor) const
{
    for (const m2dDimBaseC& dimension : *this)
        dimension.scale(factor);
    return true;
}

} // namespace ovarin
