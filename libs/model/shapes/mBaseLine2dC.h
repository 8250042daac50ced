#pragma once

#include "libs/model/shapes/mBaseShape2dC.h"

namespace ovarin {

/// A straight line from its first point to its second: (LINE (POINT 0 0) (POINT 10 0)).
class mBaseLine2dC : public mBaseShape2dC {
public:
    using mBaseShape2dC::mBaseShape2dC;
    static constexpr NodeKey key() { return u"LINE"; }
    static constexpr NodeKey classKey() { return key(); }
    static mBaseLine2dC createNew(Ownership ownership = Ownership::own) { return create<mBaseLine2dC>(ownership); }

    mObjPoint2dC getPoint1Obj() const { return pointItem(0); }
    mObjPoint2dC getPoint2Obj() const { return pointItem(1); }
    vectorC2d getStartPoint() const { return getPoint1Obj().get(); }
    vectorC2d getEndPoint() const { return getPoint2Obj().get(); }

    double getLength() const override;
    bool getBoundingBox(vectorC2d& min, vectorC2d& max) const override;
    bool transform(const Matrix3x3& matrix) const override;
    std::int32_t getPoints(pageMemC<vectorC2d>& points, double tolerance) const override;
    bool scale(double factor) const override;
    bool getEndPoints(vectorC2d& start, vectorC2d& end) const override;
    bool setEndPoints(vectorC2d start, vectorC2d end) const override;
    bool reverse() const override;
};

} // namespace ovarin
