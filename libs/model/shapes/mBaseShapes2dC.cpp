#include "libs/model/shapes/mBaseShapes2dC.h"

#include "libs/model/geometry/BoundingBox.h"

#include <algorithm>

namespace ovarin {
namespace {

bool isPicked(const mBaseShape2dC& shape, ApproximationMode mode, const pageMemC<mzComStringC>& keys)
{
    const bool listed = std::find(keys.begin(), keys.end(), shape.getKeyOrEmpty()) != keys.end();
    return mode == (listed ? ApproximationMode::listed : ApproximationMode::allButListed);
}

} // namespace

bool mBaseShapes2dC::getBoundingBox(vectorC2d& min, vectorC2d& max) const
{
    BoundingBox2d box;
    for (const mBaseShape2dC& shape : *this)
        box.includeBoxOf(shape);
    return box.getCorners(min, max);
}

void mBaseShapes2dC::transformAll(const Matrix3x3& matrix) const
{
    for (const mBaseShape2dC& shape : *this)
        shape.transform(matrix);
}

void mBaseShapes2dC::scaleAll(double factor) const
{
    if (factor == 0.0)
        return;
    for (const mBaseShape2dC& shape : *this)
        shape.scale(factor);
}

bool mBaseShapes2dC::picksAny(ApproximationMode mode, const pageMemC<mzComStringC>& keys) const
{
    for (const mBaseShape2dC& shape : *this) {
        if (isPicked(shape, mode, keys))
            return true;
    }
    return false;
}

std::int32_t mBaseShapes2dC::approximateInto(ApproximationMode mode, const pageMemC<mzComStringC>& keys,
                                             double pointTolerance, double fitTolerance,
                                             const mBaseShapes2dC& target) const
{
    if (!target.isKeyed())
        return 0;

    std::int32_t created = 0;
    for (const mBaseShape2dC& shape : *this) {
        if (isPicked(shape, mode, keys))
            created += shape.createSegments(pointTolerance, fitTolerance, target);
        else
            target.appendChild(shape.clone());
    }
    return created;
}

} // namespace ovarin
