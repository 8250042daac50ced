#pragma once

#include "libs/model/shapes/mBaseShape2dC.h"

namespace ovarin {

/// A circular arc, stored as its start, a point on the way and its end: (ARC (POINT 1 0) (POINT 0 1) (POINT -1 0)).
///
/// All else is worked out from the three points on every call. Angles are degrees. Three points on one line have
/// their centre at the origin.
class mBaseArc2dC : public mBaseShape2dC {
public:
    using mBaseShape2dC::mBaseShape2dC;
    static constexpr NodeKey key() { return u"ARC"; }
    static constexpr NodeKey classKey() { return key(); }
    static mBaseArc2dC createNew(Ownership ownership = Ownership::own) { return create<mBaseArc2dC>(ownership); }

    mObjPoint2dC getPoint1Obj() const { return pointItem(0); }
    mObjPoint2dC getPoint2Obj() const { return pointItem(1); }
    mObjPoint2dC getPoint3Obj() const { return pointItem(2); }

    vectorC2d getStartPoint() const { return getPoint1Obj().get(); }

    /// The second point, as with a line: the one **on the way**. The arc ends at `getPoint3`.
    vectorC2d getEndPoint() const { return getPoint2Obj().get(); }
    vectorC2d getPoint3() const { return getPoint3Obj().get(); }

    vectorC2d getCenter() const;
    double getRadius() const;
    bool isClockwise() const;

    /// The directions from the centre to the first and to the third point, in [0, 360).
    double getStartAngle() const;
    double getEndAngle() const;
    void getPointAngles(double& start, double& end) const;

    /// The same stretch described counter-clockwise, with `end` above `start`. Equal directions make a full turn here,
    /// whereas they make no length and a single point.
    void getAngles(double& start, double& end) const;

    double getLength() const override;
    bool transform(const Matrix3x3& matrix) const override;

    /// The points run from the start to the end, whichever way that is.
    std::int32_t getPoints(pageMemC<vectorC2d>& points, double tolerance) const override;

    bool scale(double factor) const override;
    bool getEndPoints(vectorC2d& start, vectorC2d& end) const override;
    bool setEndPoints(vectorC2d start, vectorC2d end) const override;
    bool reverse() const override;
};

} // namespace ovarin
