/*
 * Checks ellipses and elliptic arcs: their axes, the points sampled along an arc and what a
 * transform does to its angles. The arc tests share one ellipse around the origin with radii 2 and
 * 1, for which the expected point at an angle is easy to compute. Angles far outside one turn,
 * equal ones and ones that are not finite are part of the input.
 */
#include "libs/model/shapes/Ellipses.h"

#include "libs/model/geometry/Angles.h"
#include "tests/libs/model/PlaneChecks.h"

#include <limits>

namespace ovarin {
namespace {

using test::isAt;
using test::tree;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

mBaseEllipseArc2dC ellipticArc(double angle1, double angle2)
{
    // The angles go in through the setters instead of the text, so infinity, NaN and 1e308 arrive
    // as plain doubles.
    auto arc = tree<mBaseEllipseArc2dC>("(ELLIPSEARC (POINT 0 0) (RAD1 2) (RAD2 1) (ANGLE 0))");
    arc.setAngle1(angle1);
    arc.setAngle2(angle2);
    return arc;
}

vectorC2d at(double degrees)
{
    // The angle is the parameter of the ellipse, not the direction seen from the centre: 45 gives
    // about 1.414, 0.707, which lies at 26.6 degrees.
    return {2 * std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

TEST(Ellipse, TheAxesTurnWithTheAngle)
{
    const auto ellipse = tree<mBaseEllipse2dC>("(ELLIPSE (POINT 5 6) (RAD1 2) (RAD2 1) (ANGLE 90))");
    vectorC2d first;
    vectorC2d second;
    ellipse.getAxes(first, second);
    EXPECT_TRUE(isAt(first, {0, 2}));
    EXPECT_TRUE(isAt(second, {-1, 0}));
    ellipse.getAxisEndPoints(first, second);
    EXPECT_TRUE(isAt(first, {5, 8}));
    EXPECT_TRUE(isAt(second, {4, 6}));
    EXPECT_EQ(ellipse.getRadiusRatio(), 2.0);
}

TEST(EllipticArc, IsSampledUpwardsOverOneTurnAtMost)
{
    // An end below the start is reached through 360: 400 to 10 starts at 40 and sweeps 330. A
    // difference of 360 or more is one full turn, not nothing. From -1e308 to 1e308 the plain
    // difference overflows to infinity, and one turn is still expected.
    const struct {
        double angle1, angle2;
        double start, sweep;
    } cases[] = {
        {270, 90, 270, 180},
        {270, 360, 270, 90},
        {-90, 0, 270, 90},
        {0, 360, 0, 360},
        {30, 32, 30, 2},
        {30, 1e300, 30, 360},
        {400, 10, 40, 330},
        {350, -350, 350, 20},
        {-1e308, 1e308, std::fmod(-1e308, 360), 360},
        {36e13 + 10, 36e13 + 100, 10, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle1 << " to " << c.angle2);
        pageMemC<vectorC2d> points;
        const int count = ellipticArc(c.angle1, c.angle2).getPoints(points, 0.0);
        ASSERT_GE(count, 2);
        // Points lie 5 degrees apart and the last step may be shorter: a sweep of 2 gives just the
        // two ends, where the formula says 1.4.
        EXPECT_NEAR(count, 1 + c.sweep / 5, 1.0);
        EXPECT_TRUE(isAt(points.front(), at(c.start)));
        EXPECT_TRUE(isAt(points[1], at(c.start + std::min(c.sweep, 5.0))));
        EXPECT_TRUE(isAt(points.back(), at(c.start + c.sweep)));
    }
}

TEST(EllipticArc, EqualAnglesGiveOnePointAndAnglesThatAreNotFiniteNone)
{
    pageMemC<vectorC2d> points;
    EXPECT_EQ(ellipticArc(30, 30).getPoints(points, 0.0), 1);
    for (const double bad : {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(ellipticArc(bad, 30).getPoints(points, 0.0), 0) << bad;
        EXPECT_EQ(ellipticArc(30, bad).getPoints(points, 0.0), 0) << bad;
    }
}

TEST(EllipticArc, ATransformKeepsTheStretchThatIsDrawn)
{
    constexpr Matrix3x3 kMirrorX{{-1, 0, 0, 0, 1, 0, 0, 0, 1}};
    // Mirroring turns 30 and 100 into -30 and -100; since an arc is drawn upwards, the two swap
    // and become 260 and 330. A full turn must not shrink to nothing, so 30 to 390 becomes 330 to
    // 690.
    const struct {
        double angle1, angle2;
        Matrix3x3 matrix;
        const char* expected;
    } cases[] = {
        {30, 100, test::translation(5, 1), "(POINT 5 1) (RAD1 2) (RAD2 1) (ANGLE 0) (ANGLE1 30) (ANGLE2 100)"},
        {30, 100, test::kMirrorY, "(POINT 0 0) (RAD1 2) (RAD2 1) (ANGLE 0) (ANGLE1 260) (ANGLE2 330)"},
        {30, 100, kMirrorX, "(POINT 0 0) (RAD1 2) (RAD2 1) (ANGLE 180) (ANGLE1 260) (ANGLE2 330)"},
        {0, 360, test::kQuarterTurn, "(POINT 0 0) (RAD1 2) (RAD2 1) (ANGLE 90) (ANGLE1 0) (ANGLE2 360)"},
        {30, 390, test::kMirrorY, "(POINT 0 0) (RAD1 2) (RAD2 1) (ANGLE 0) (ANGLE1 330) (ANGLE2 690)"},
        {30, 30, test::kQuarterTurn, "(POINT 0 0) (RAD1 2) (RAD2 1) (ANGLE 90) (ANGLE1 30) (ANGLE2 30)"},
    };
    for (const auto& c : cases) {
        const auto arc = ellipticArc(c.angle1, c.angle2);
        EXPECT_TRUE(arc.transform(c.matrix));
        EXPECT_EQ(test::printRounded(arc), std::string("(ELLIPSEARC ") + c.expected + ")");
    }
}

TEST(EllipticArc, AFlatOneKeepsItsAnglesThroughATransform)
{
    const auto arc = ellipticArc(30, 100);
    // With a second radius of 0, an angle and its negative give the same point, so transformed
    // points cannot tell which angles were meant; the stored ones have to stay.
    arc.setRadius2(0);
    arc.transform(test::kQuarterTurn);
    EXPECT_EQ(test::printRounded(arc),
              "(ELLIPSEARC (POINT 0 0) (RAD1 2) (RAD2 0) (ANGLE 90) (ANGLE1 30) (ANGLE2 100))");
}

} // namespace
} // namespace ovarin
