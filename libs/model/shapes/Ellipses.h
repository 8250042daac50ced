#pragma once

#include "libs/model/geometry/Conic.h"
#include "libs/model/shapes/mBaseShape2dC.h"

namespace ovarin {

/// What ellipses and elliptic arcs share: the centre (`getPoint`), two semi-axes and a rotation.
class mBaseEllipseCore2dC : public mBaseShape2dC {
public:
    using mBaseShape2dC::mBaseShape2dC;

    /// The first semi-axis need not be the longer one.
    double getRadius1(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"RAD1").get(ok); }
    void setRadius1(double radius) const { child<metaObjDoubleC>(u"RAD1").set(radius); }
    double getRadius2(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"RAD2").get(ok); }
    void setRadius2(double radius) const { child<metaObjDoubleC>(u"RAD2").set(radius); }

    /// The direction of the first axis, in degrees.
    double getAngle(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"ANGLE").get(ok); }
    void setAngle(double degrees) const { child<metaObjDoubleC>(u"ANGLE").set(degrees); }

    /// The first semi-axis over the second; not finite when the second is 0.
    double getRadiusRatio() const;

    /// The semi-axes as vectors, and the points that they reach from the centre.
    void getAxes(vectorC2d& first, vectorC2d& second) const;
    void getAxisEndPoints(vectorC2d& first, vectorC2d& second) const;

    bool scale(double factor) const override;

protected:
    Conic getConic() const;

    /// Moves the centre and turns the first axis.
    void transformFrame(const Matrix3x3& matrix) const;
};

/// A full ellipse: (ELLIPSE (POINT 0 0) (RAD1 2) (RAD2 1) (ANGLE 90)).
class mBaseEllipse2dC : public mBaseEllipseCore2dC {
public:
    using mBaseEllipseCore2dC::mBaseEllipseCore2dC;
    static constexpr NodeKey key() { return u"ELLIPSE"; }
    static constexpr NodeKey classKey() { return key(); }

    bool transform(const Matrix3x3& matrix) const override;
    std::int32_t getPoints(pageMemC<vectorC2d>& points, double tolerance) const override;
};

/// The stretch of an ellipse over which its parameter rises from "ANGLE1" to "ANGLE2", in degrees. The parameter is
/// the angle on the circle that the ellipse was stretched from. Equal angles make a point, and more than a turn
/// counts as one.
class mBaseEllipseArc2dC : public mBaseEllipseCore2dC {
public:
    using mBaseEllipseCore2dC::mBaseEllipseCore2dC;
    static constexpr NodeKey key() { return u"ELLIPSEARC"; }
    static constexpr NodeKey classKey() { return key(); }

    double getAngle1(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"ANGLE1").get(ok); }
    void setAngle1(double degrees) const { child<metaObjDoubleC>(u"ANGLE1").set(degrees); }
    double getAngle2(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"ANGLE2").get(ok); }
    void setAngle2(double degrees) const { child<metaObjDoubleC>(u"ANGLE2").set(degrees); }

    void getArcEndPoints(vectorC2d& start, vectorC2d& end) const;

    /// A mirror makes the start and the end change places, because the arc always runs counter-clockwise.
    bool transform(const Matrix3x3& matrix) const override;

    /// No points when an angle is not finite.
    std::int32_t getPoints(pageMemC<vectorC2d>& points, double tolerance) const override;
};

} // namespace ovarin
