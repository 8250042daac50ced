/*
 * Scales and moves a drilled hole by changing its start point, directions and measures, and takes
 * its axes from the features of its alternate history, not from its own fields.
 */
#include "libs/model3d/features/m3dFeatDrillingC.h"

#include "libs/model3d/documents/m3dPartC.h"

namespace ovarin {

bool m3dFeatDrillingC::scale(double factor) const
{
    m3dFeatGenC::scale(factor);
    scaleHole(factor);
    for (const NodeKey key : kOptionalMeasures)
        multiply(existingChild<metaObjDoubleC>(key), factor);
    return true;
}

bool m3dFeatDrillingC::transform(const Matrix4x4& matrix) const
{
    m3dFeatGenC::transform(matrix);
    setStartPoint(transformPoint(getStartPoint(), matrix));

    // The last column is (0, 0, 0, 1) for every ordinary placement.
    const vectorC3d perspective{matrix[3], matrix[7], matrix[11]};
    // For an ordinary placement this is 1 and `perspective` is zero, so the sizes stay as they
    // are.
    const double factor = matrix[15];

    // Normalizing keeps only the direction, so a matrix that stretches does not lengthen the
    // stored vector.
    setDirection(normalized(transformDirection(getDirection(), matrix) + perspective));
    setOrientation(normalized(transformDirection(getOrientation(), matrix) + perspective));
    scaleHole(factor);
    for (const NodeKey key : kOptionalMeasures)
        multiply(measure(key), factor);
    return true;
}

std::int32_t m3dFeatDrillingC::appendAxes(m3dFeatureAxisListT& axes, const FeatureIndex& /*siblings*/) const
{
    return m3dPartC::collectFeatureAxes(getAlternateHistory(), axes);
}

void m3dFeatDrillingC::scaleHole(double factor) const
{
    multiply(measure(kDepth), factor);
    multiply(measure(kDiameter), factor);
    multiply(getStartPointObj(), factor);
}

} // namespace ovarin
