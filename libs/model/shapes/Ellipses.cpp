/*
 * Computes points, axes and transformations of ellipses and elliptic arcs from their stored
 * centre, radii and angles. Stored angles are degrees, while `Conic` works in radians, so the
 * values are converted on the way in and out. A transformation first moves the shared frame, and
 * an arc then finds its two parameters again from its transformed end points.
 */
#include "libs/model/shapes/Ellipses.h"

#include "libs/model/geometry/Angles.h"

namespace ovarin {
namespace {

/// The stretch of the parameter that an elliptic arc covers, in radians.
struct ParameterRange {
    double first;
    double last;
};

/// The range starts within a turn of 0 and rises by a turn at most. It is not finite when an angle is not.
ParameterRange rangeBetween(double angle1, double angle2)
{
    const double start = std::fmod(angle1, kFullTurnDegrees);
    const double end = std::fmod(angle2, kFullTurnDegrees);

    ParameterRange range{toRadians(start), toRadians(end)};
    // Asked of the unreduced angles, because 0 and 720 both reduce to 0 and would look like a
    // point. An infinite `angle2` also passes the comparison, so `end`, which is then NaN, has to
    // be checked as well.
    if (std::isfinite(end) && angle2 - angle1 >= kFullTurnDegrees)
        range.last = range.first + kFullTurnRadians;
    else if (end < start)
        range.last += std::ceil((start - end) / kFullTurnDegrees) * kFullTurnRadians;
    // From 350 to 10 the end is raised by one turn to 370; from 350 to -350 it takes two, ceil(700
    // / 360), and is 370 again.
    return range;
}

/// The parameter of a point of the ellipse, in degrees.
double parameterOf(vectorC2d point, const Conic& ellipse)
{
    const vectorC2d local = rotated(point - ellipse.center, -ellipse.rotation);
    // Dividing by the radii turns the ellipse back into the unit circle, where the direction is
    // the parameter. With radii 2 and 1, the point (1.414, 0.707) gives 45, though its own
    // direction is about 26.6.
    return angleOf({local.x / ellipse.radius1, local.y / ellipse.radius2});
}

} // namespace

double mBaseEllipseCore2dC::getRadiusRatio() const
{
    const double radius1 = getRadius1();
    return radius1 / getRadius2();
}

void mBaseEllipseCore2dC::getAxes(vectorC2d& first, vectorC2d& second) const
{
    const double rotation = toRadians(getAngle());
    first = rotated({getRadius1(), 0.0}, rotation);
    second = rotated({0.0, getRadius2()}, rotation);
}

void mBaseEllipseCore2dC::getAxisEndPoints(vectorC2d& first, vectorC2d& second) const
{
    const vectorC2d center = getPoint();
    // The outputs hold the bare axis vectors until the centre is added below.
    getAxes(first, second);
    first = center + first;
    second = center + second;
}

bool mBaseEllipseCore2dC::scale(double factor) const
{
    getPointObj().scale(factor);
    setRadius1(getRadius1() * factor);
    setRadius2(getRadius2() * factor);
    return true;
}

Conic mBaseEllipseCore2dC::getConic() const
{
    return {getPoint(), getRadius1(), getRadius2(), toRadians(getAngle())};
}

void mBaseEllipseCore2dC::transformFrame(const Matrix3x3& matrix) const
{
    // A copy of the old frame: the new angle comes from the old tip of the first axis, which must
    // not be read after the centre has been set.
    const Conic ellipse = getConic();
    const vectorC2d center = transformPoint(ellipse.center, matrix);
    getPointObj().set(center);
    setAngle(angleOf(transformPoint(ellipse.pointAt(0.0), matrix) - center));
}

bool mBaseEllipse2dC::transform(const Matrix3x3& matrix) const
{
    transformFrame(matrix);
    return true;
}

std::int32_t mBaseEllipse2dC::getPoints(pageMemC<vectorC2d>& points, double tolerance) const
{
    points = getConic().sampleInSteps(0.0, kFullTurnRadians, tolerance);
    return points.count();
}

void mBaseEllipseArc2dC::getArcEndPoints(vectorC2d& start, vectorC2d& end) const
{
    const Conic ellipse = getConic();
    start = ellipse.pointAt(toRadians(getAngle1()));
    end = ellipse.pointAt(toRadians(getAngle2()));
}

bool mBaseEllipseArc2dC::transform(const Matrix3x3& matrix) const
{
    // The end points are taken while the old frame is still stored, since `transformFrame` changes
    // what the angles refer to.
    vectorC2d start;
    vectorC2d end;
    getArcEndPoints(start, end);
    if (mirrors(matrix))
        std::swap(start, end);
    const auto [first, last] = rangeBetween(getAngle1(), getAngle2());
    // The ends of a full turn coincide, so their parameters would come out equal and the arc would
    // shrink to a point. It is noted here and restored below as `angle1` plus 360.
    const bool isFullTurn = toDegrees(last - first) >= kAlmostFullTurnDegrees;

    transformFrame(matrix);

    // On a flat ellipse a point does not tell its parameter.
    const Conic ellipse = getConic();
    // The frame has moved by now, but both parameters stay as stored; `parameterOf` would divide
    // by 0.
    if (ellipse.radius1 == 0.0 || ellipse.radius2 == 0.0)
        return true;

    // Radii 2 and 1 with angles 0 to 90, mirrored in the x axis: the swapped ends land on (0, -1)
    // and (2, 0), which gives 270 to 0, the same quarter run counter-clockwise.
    const double angle1 = parameterOf(transformPoint(start, matrix), ellipse);
    setAngle1(angle1);
    setAngle2(isFullTurn ? angle1 + kFullTurnDegrees : parameterOf(transformPoint(end, matrix), ellipse));
    return true;
}

std::int32_t mBaseEllipseArc2dC::getPoints(pageMemC<vectorC2d>& points, double tolerance) const
{
    const Conic ellipse = getConic();
    const double angle1 = getAngle1();
    const auto [first, last] = rangeBetween(angle1, getAngle2());
    points = ellipse.sampleInSteps(first, last, tolerance);
    return points.count();
}

} // namespace ovarin
