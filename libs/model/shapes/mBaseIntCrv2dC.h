#pragma once

#include "libs/model/shapes/mBaseShape2dC.h"

namespace ovarin {

/// The base of interpolation curves.
class mBaseIntCrvC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;
};

/// A curve through its points: (ICRV2D (POINT 0 0) (POINT 1 1) (POINT 2 0)). Every child counts as a point.
class mBaseIntCrv2dC : public mBaseShape2dC, public mBaseIntCrvC {
public:
    using mBaseShape2dC::mBaseShape2dC;
    static constexpr NodeKey key() { return u"ICRV2D"; }
    static constexpr NodeKey classKey() { return key(); }
    static mBaseIntCrv2dC createNew(Ownership ownership = Ownership::own) { return create<mBaseIntCrv2dC>(ownership); }

    metaObjListPoint2dContainerC getPointList() const { return as<metaObjListPoint2dContainerC>(); }
    void appendPoint(vectorC2d point) const { getPointList().appendPoint(point); }

    /// Appends the curve's points to `points`.
    void readPoints(pageMemC<vectorC2d>& points) const;

    /// `appendSegments` of the curve's points.
    std::int32_t buildSegments(double tolerance, const metaObjectC& output) const;

    bool transform(const Matrix3x3& matrix) const override;
    std::int32_t getPoints(pageMemC<vectorC2d>& points, double tolerance) const override;
    bool scale(double factor) const override;
    std::int32_t createSegments(double pointTolerance, double fitTolerance, const metaObjectC& output) const override;
};

} // namespace ovarin
