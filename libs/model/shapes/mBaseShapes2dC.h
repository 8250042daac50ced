#pragma once

#include "libs/model/shapes/mBaseShape2dC.h"

namespace ovarin {

/// Which shapes a list of keys picks for approximation. Any other value picks none.
enum class ApproximationMode : std::int32_t { listed, allButListed };

/// A list of shapes of any kind: `for (mBaseShape2dC shape : shapes)`.
class mBaseShapes2dC : public metaObjListObjectCommonBaseTemplateC<mBaseShape2dC> {
public:
    using metaObjListObjectCommonBaseTemplateC::metaObjListObjectCommonBaseTemplateC;

    /// False when no shape has a box; the corners are then those of an empty `BoundingBox2d`.
    bool getBoundingBox(vectorC2d& min, vectorC2d& max) const;

    void transformAll(const Matrix3x3& matrix) const;

    /// A factor of 0 is ignored.
    void scaleAll(double factor) const;

    /// Whether `approximateInto` would pick an item.
    bool picksAny(ApproximationMode mode, const pageMemC<mzComStringC>& keys) const;

    /// Appends to `target`, which is another list, the segments of each picked item and a copy of each other item.
    /// Returns the number of segments. A picked item without points, such as a text, leaves nothing.
    std::int32_t approximateInto(ApproximationMode mode, const pageMemC<mzComStringC>& keys, double pointTolerance,
                                 double fitTolerance, const mBaseShapes2dC& target) const;
};

} // namespace ovarin
