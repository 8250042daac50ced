#pragma once

#include "libs/model/shapes/mBaseShape2dC.h"

namespace ovarin {

/// A full circle about `getPoint`: (CIRCLE (POINT 2 3) (RAD 1)).
class mBaseCircle2dC : public mBaseShape2dC {
public:
    using mBaseShape2dC::mBaseShape2dC;
    static constexpr NodeKey key() { return u"CIRCLE"; }
    static constexpr NodeKey classKey() { return key(); }
    static mBaseCircle2dC createNew(Ownership ownership = Ownership::own) { return create<mBaseCircle2dC>(ownership); }

    double getRadius(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"RAD").get(ok); }
    void setRadius(double radius) const { child<metaObjDoubleC>(u"RAD").set(radius); }

    double getLength() const override;
    bool getBoundingBox(vectorC2d& min, vectorC2d& max) const override;
    bool transform(const Matrix3x3& matrix) const override;

    /// The polygon is closed: it ends where it starts, at angle 0.
    std::int32_t getPoints(pageMemC<vectorC2d>& points, double tolerance) const override;

    bool scale(double factor) const override;
};

} // namespace ovarin
