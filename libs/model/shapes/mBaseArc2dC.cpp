/*
 * Derives centre, radius, angles and direction of an arc from its three stored points, and edits
 * the arc by changing those points. Each query builds a fresh `ArcGeometry`, so nothing has to be
 * kept in step after an edit. Measuring and sampling follow the arc counter-clockwise, with the
 * ends exchanged for a clockwise one.
 */
#include "libs/model/shapes/mBaseArc2dC.h"

#include "libs/model/geometry/Angles.h"
#include "libs/model/geometry/Conic.h"
#include "libs/model/geometry/PlaneGeometry.h"

#include <algorithm>

namespace ovarin {
namespace {

constexpr std::int32_t kPointCount = 3;

/// What the three points of an arc imply.
struct ArcGeometry {
    explicit ArcGeometry(const mBaseArc2dC& arc)
    {
        const vectorC2d start = arc.getPoint1Obj().get();
        const vectorC2d onTheWay = arc.getPoint2Obj().get();
        const vectorC2d end = arc.getPoint3Obj().get();
        circleCenterFrom3Points(start, onTheWay, end, center);
        radius = length(start - center);
        startAngle = angleOf(start - center);
        endAngle = angleOf(end - center);

        // Counter-clockwise, the angle rises on both legs, or on one of them and wraps round on the other.
        const double angleOnTheWay = angleOf(onTheWay - center);
        // Angles 0, 90, 180 rise twice, so the arc is counter-clockwise; 180, 90, 0 never rise, so
        // it is clockwise. When the legs differ, one of them passes 0 and the ends decide: 350,
        // 10, 30 ends below its start and is counter-clockwise, while 30, 10, 350 ends above it
        // and is clockwise.
        const bool risesFirst = angleOnTheWay > startAngle;
        const bool risesThen = endAngle > angleOnTheWay;
        clockwise = risesFirst == risesThen ? !risesFirst : endAngle >= startAngle;
    }

    /// Where the stretch begins and ends when it is followed counter-clockwise.
    double firstAngle() const { return clockwise ? endAngle : startAngle; }
    double lastAngle() const { return clockwise ? startAngle : endAngle; }

    vectorC2d center;
    double radius;
    double startAngle;
    double endAngle;
    bool clockwise;
};

} // namespace

vectorC2d mBaseArc2dC::getCenter() const
{
    return ArcGeometry(*this).center;
}

double mBaseArc2dC::getRadius() const
{
    return ArcGeometry(*this).radius;
}

bool mBaseArc2dC::isClockwise() const
{
    return ArcGeometry(*this).clockwise;
}

double mBaseArc2dC::getStartAngle() const
{
    return ArcGeometry(*this).startAngle;
}

double mBaseArc2dC::getEndAngle() const
{
    return ArcGeometry(*this).endAngle;
}

void mBaseArc2dC::getPointAngles(double& start, double& end) const
{
    // One `ArcGeometry` serves both angles, where the two single getters would work it out twice.
    const ArcGeometry arc(*this);
    start = arc.startAngle;
    end = arc.endAngle;
}

void mBaseArc2dC::getAngles(double& start, double& end) const
{
    const ArcGeometry arc(*this);
    // An arc from 350 to 10 run counter-clockwise comes out as 350 to 370.
    start = arc.firstAngle();
    end = arc.lastAngle();
    if (end <= start)
        end += kFullTurnDegrees;
}

double mBaseArc2dC::getLength() const
{
    const ArcGeometry arc(*this);
    // Negative when the stretch passes 0: from 350 to 10 it is -340, which becomes 20. Equal
    // angles stay at 0, unlike in `getAngles`.
    const double sweep = arc.lastAngle() - arc.firstAngle();
    return arc.radius * toRadians(sweep < 0.0 ? sweep + kFullTurnDegrees : sweep);
}

bool mBaseArc2dC::transform(const Matrix3x3& matrix) const
{
    // Moving the points is enough: centre, radius and direction follow from them, so a mirror
    // turns the direction round by itself.
    for (std::int32_t i = 0; i < kPointCount; ++i)
        pointItem(i).transform(matrix);
    return true;
}

std::int32_t mBaseArc2dC::getPoints(pageMemC<vectorC2d>& points, double tolerance) const
{
    const ArcGeometry arc(*this);
    const double first = toRadians(arc.firstAngle());
    double last = toRadians(arc.lastAngle());
    if (last < first)
        last += kFullTurnRadians;

    // Sampled with rising angles in either case; a clockwise arc is then reversed so that the
    // points begin at its stored start.
    points = Conic{arc.center, arc.radius, arc.radius}.sampleEvenly(first, last, tolerance);
    if (arc.clockwise)
        std::reverse(points.begin(), points.end());
    return points.count();
}

bool mBaseArc2dC::scale(double factor) const
{
    for (std::int32_t i = 0; i < kPointCount; ++i)
        mObjPoint2dC(childAt(i)).scale(factor);
    return true;
}

bool mBaseArc2dC::getEndPoints(vectorC2d& start, vectorC2d& end) const
{
    start = getStartPoint();
    // `getPoint3`, because `getEndPoint` gives the point on the way.
    end = getPoint3();
    return true;
}

bool mBaseArc2dC::setEndPoints(vectorC2d start, vectorC2d end) const
{
    // The middle point stays where it is, so new ends generally change the centre and the radius
    // too.
    getPoint1Obj().set(start);
    getPoint3Obj().set(end);
    return true;
}

bool mBaseArc2dC::reverse() const
{
    // Both points are read before either is written, so no copy is needed. The middle point stays,
    // which keeps the circle and flips the direction.
    return setEndPoints(getPoint3(), getStartPoint());
}

} // namespace ovarin
