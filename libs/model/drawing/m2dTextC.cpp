/*
 * Moves and scales a text. A transform touches only the anchor and leaves the character sizes
 * alone, while scaling changes both.
 */
#include "libs/model/drawing/m2dTextC.h"

namespace ovarin {

bool m2dTextC::transform(const Matrix3x3& matrix) const
{
    getPointObj().transform(matrix);
    return true;
}

bool m2dTextC::scale(double factor) const
{
    setTextBH(getTextBH() * factor);
    setHeight(getHeight() * factor);
    // A text without a stored character width does not gain one here.
    existingChild<metaObjDoubleC>(kTextBW).scale(factor);
    getPointObj().set(getPoint() * factor);
    return true;
}

} // namespace ovarin
