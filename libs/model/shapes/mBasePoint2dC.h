#pragma once

#include "libs/model/shapes/mBaseShape2dC.h"

namespace ovarin {

/// A single position, as a shape: (SPOINT (POINT 2 3)).
class mBasePoint2dC : public mBaseShape2dC {
public:
    using mBaseShape2dC::mBaseShape2dC;
    static constexpr NodeKey key() { return u"SPOINT"; }
    static constexpr NodeKey classKey() { return key(); }

    bool getBoundingBox(vectorC2d& min, vectorC2d& max) const override;
    bool transform(const Matrix3x3& matrix) const override;
    std::int32_t getPoints(pageMemC<vectorC2d>& points, double tolerance) const override;
    bool scale(double factor) const override;
};

} // namespace ovarin
