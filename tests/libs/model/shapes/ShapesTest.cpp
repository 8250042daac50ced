/*
 * Each kind of plane shape is built from text, used through the plain shape wrapper and printed
 * again, so that both its answers and its stored fields are checked. Measuring, scaling,
 * transforming and changing ends run over tables that share the shape texts below. Nodes of
 * unknown kind, odd tolerances and degenerate arcs follow, with the values that outputs must hold
 * after a refusal. Arcs are also checked for the order of their angles, and lists for the joined
 * box and for changes applied to their members.
 */
#include "libs/model/shapes/mBaseShapes2dC.h"

#include "libs/model/shapes/mBaseArc2dC.h"
#include "libs/model/shapes/mBaseLine2dC.h"
#include "tests/libs/model/PlaneChecks.h"

#include <limits>
#include <numbers>

namespace ovarin {
namespace {

using std::numbers::pi;
using test::hasBox;
using test::isAt;
using test::print;
using test::printRounded;
using test::tree;

constexpr const char* kLine = "(LINE (POINT 4 1) (POINT 1 5))";
// Half of the circle of radius 2 about (1, 1), running counter-clockwise. The lower arc has the
// same ends and differs just in the point on the way, which makes it run clockwise.
constexpr const char* kUpperArc = "(ARC (POINT 3 1) (POINT 1 3) (POINT -1 1))";
constexpr const char* kLowerArc = "(ARC (POINT 3 1) (POINT 1 -1) (POINT -1 1))";
constexpr const char* kCircle = "(CIRCLE (POINT 2 3) (RAD 1))";
// The angle of 90 stands the longer radius upright, so the box reaches from (0, -1) to (2, 3) and
// sampling starts at (1, 3), the top.
constexpr const char* kEllipse = "(ELLIPSE (POINT 1 1) (RAD1 2) (RAD2 1) (ANGLE 90))";
constexpr const char* kEllipticArc = "(ELLIPSEARC (POINT 1 0) (RAD1 2) (RAD2 1) (ANGLE 0) (ANGLE1 0) (ANGLE2 90))";
constexpr const char* kCurve = "(ICRV2D (POINT 1 0) (POINT 2 4) (POINT 3 -1))";
constexpr const char* kPoint = "(SPOINT (POINT 2 3))";

TEST(Shapes, EachKindMeasuresItselfThroughThePlainWrapper)
{
    // The line spans 3 by 4 and so measures 5. Ellipses, elliptic arcs and curves answer a length
    // of 0. With tolerance zero a half circle has 180 / 5 + 1 = 37 points, and a full one has 73
    // because its first point is repeated as its last.
    const struct {
        const char* shape;
        double length;
        vectorC2d min, max;
        int points;
        vectorC2d first, last;
    } cases[] = {
        {kLine, 5, {1, 1}, {4, 5}, 2, {4, 1}, {1, 5}},
        {kUpperArc, 2 * pi, {-1, 1}, {3, 3}, 37, {3, 1}, {-1, 1}},
        {kLowerArc, 2 * pi, {-1, -1}, {3, 1}, 37, {3, 1}, {-1, 1}},
        {kCircle, 2 * pi, {1, 2}, {3, 4}, 73, {3, 3}, {3, 3}},
        {kEllipse, 0, {0, -1}, {2, 3}, 73, {1, 3}, {1, 3}},
        {kEllipticArc, 0, {1, 0}, {3, 1}, 19, {3, 0}, {1, 1}},
        {kCurve, 0, {1, -1}, {3, 4}, 3, {1, 0}, {3, -1}},
        {kPoint, 0, {2, 3}, {2, 3}, 1, {2, 3}, {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const auto shape = tree<mBaseShape2dC>(c.shape);
        EXPECT_NEAR(shape.getLength(), c.length, 1e-9);
        EXPECT_TRUE(hasBox(shape, c.min, c.max));

        // The point put in beforehand must be gone afterwards: getPoints replaces the content of
        // the list and does not append to it.
        pageMemC<vectorC2d> points{{99, 99}};
        EXPECT_EQ(shape.getPoints(points, 0.0), c.points);
        ASSERT_EQ(points.count(), c.points);
        EXPECT_TRUE(isAt(points.front(), c.first));
        EXPECT_TRUE(isAt(points.back(), c.last));

        vectorC2d start = c.first;
        vectorC2d end = c.last;
        // A single point has no ends, so getEndPoints must answer false and leave the preset
        // values alone. For the other shapes the preset is replaced by a wrong one, which the call
        // has to overwrite.
        if (c.points > 1)
            start = end = {99, 99};
        EXPECT_EQ(shape.getEndPoints(start, end), c.points > 1);
        EXPECT_TRUE(isAt(start, c.first));
        EXPECT_TRUE(isAt(end, c.last));
        // Measuring must neither alter a field nor add a missing one.
        EXPECT_EQ(print(shape), c.shape);
    }
}

TEST(Shapes, EachKindScalesAndTransformsItsOwnFields)
{
    // Turns by a right angle, doubles and shifts by (1, 0); the third column is not read.
    constexpr Matrix3x3 kMatrix{{0, 2, 7, -2, 0, 7, 1, 0, 7}};
    // A point (x, y) goes to (1 - 2y, 2x), so (4, 1) becomes (-1, 8). Radii keep their size
    // although the matrix doubles, and the ellipses turn by adding 90 to ANGLE alone. In a curve
    // the child OTHER is changed like a point, while a point with three values is transformed as
    // if it were (0, 0). Scaling writes missing fields as empty points or a zero radius.
    const struct {
        const char* shape;
        const char* tripled;
        const char* transformed;
    } cases[] = {
        {kLine, "(LINE (POINT 12 3) (POINT 3 15))", "(LINE (POINT -1 8) (POINT -9 2))"},
        {kUpperArc, "(ARC (POINT 9 3) (POINT 3 9) (POINT -3 3))", "(ARC (POINT -1 6) (POINT -5 2) (POINT -1 -2))"},
        {kCircle, "(CIRCLE (POINT 6 9) (RAD 3))", "(CIRCLE (POINT -5 4) (RAD 1))"},
        {kEllipse, "(ELLIPSE (POINT 3 3) (RAD1 6) (RAD2 3) (ANGLE 90))",
         "(ELLIPSE (POINT -1 2) (RAD1 2) (RAD2 1) (ANGLE 180))"},
        {kEllipticArc, "(ELLIPSEARC (POINT 3 0) (RAD1 6) (RAD2 3) (ANGLE 0) (ANGLE1 0) (ANGLE2 90))",
         "(ELLIPSEARC (POINT 1 2) (RAD1 2) (RAD2 1) (ANGLE 90) (ANGLE1 0) (ANGLE2 90))"},
        {kPoint, "(SPOINT (POINT 6 9))", "(SPOINT (POINT -5 4))"},
        {"(ICRV2D (POINT 1 0) (OTHER 2 4) (POINT 1 2 3))", "(ICRV2D (POINT 3 0) (OTHER 6 12) (POINT 3 6 9))",
         "(ICRV2D (POINT 1 2) (OTHER -7 4) (POINT 1 0))"},
        {"(LINE)", "(LINE (POINT) (POINT))", "(LINE (POINT 1 0) (POINT 1 0))"},
        {"(CIRCLE)", "(CIRCLE (POINT) (RAD 0))", "(CIRCLE (POINT 1 0))"},
    };
    for (const auto& c : cases) {
        const auto scaled = tree<mBaseShape2dC>(c.shape);
        EXPECT_TRUE(scaled.scale(3));
        EXPECT_EQ(print(scaled), c.tripled);

        // A second tree is read so that the transformation starts from the original fields and not
        // from the tripled ones.
        const auto transformed = tree<mBaseShape2dC>(c.shape);
        EXPECT_TRUE(transformed.transform(kMatrix));
        EXPECT_EQ(printRounded(transformed), c.transformed);
    }
}

TEST(Shapes, OnlyLinesAndArcsChangeTheirEnds)
{
    // An arc keeps its point on the way in both operations. New ends therefore change its circle,
    // while reversing swaps the ends and keeps the curve.
    const struct {
        const char* shape;
        const char* reversed;
        const char* moved;
    } cases[] = {
        {kLine, "(LINE (POINT 1 5) (POINT 4 1))", "(LINE (POINT 6 7) (POINT 8 9))"},
        {kUpperArc, "(ARC (POINT -1 1) (POINT 1 3) (POINT 3 1))", "(ARC (POINT 6 7) (POINT 1 3) (POINT 8 9))"},
        {kCircle, kCircle, kCircle},
        {kEllipticArc, kEllipticArc, kEllipticArc},
        {kCurve, kCurve, kCurve},
    };
    for (const auto& c : cases) {
        const auto shape = tree<mBaseShape2dC>(c.shape);
        // The texts are compared, not the pointers. A shape whose reversed text equals its own
        // must answer false to both calls.
        const bool changes = std::string_view(c.shape) != c.reversed;
        EXPECT_EQ(shape.reverse(), changes);
        EXPECT_EQ(print(shape), c.reversed);
        // The new ends are set on the shape as already reversed, so the point order in the third
        // column does not depend on the first.
        EXPECT_EQ(shape.setEndPoints({6, 7}, {8, 9}), changes);
        EXPECT_EQ(print(shape), c.moved);
    }
}

TEST(Shapes, ANodeOfNoKnownKindHasNoGeometry)
{
    // Keys are matched by case, and a text or number value is no shape even when it reads LINE.
    for (const char* text : {"(SPLINE (POINT 1 2) (POINT 3 4))", "(line (POINT 1 2) (POINT 3 4))", "\"LINE\"", "5"}) {
        SCOPED_TRACE(text);
        const auto shape = tree<mBaseShape2dC>(text);
        const auto output = tree("(OUT)");
        pageMemC<vectorC2d> points{{7, 7}};
        vectorC2d a{7, 7};
        vectorC2d b{7, 7};

        EXPECT_EQ(shape.getLength(), 0.0);
        EXPECT_FALSE(shape.getBoundingBox(a, b));
        EXPECT_FALSE(shape.getEndPoints(a, b));
        EXPECT_EQ(shape.getPoints(points, 0.0), 0);
        EXPECT_EQ(shape.createSegments(0.0, 0.01, output), 0);
        // Scaling answers true even here, unlike transform, and still leaves the node as it was.
        EXPECT_TRUE(shape.scale(2));
        EXPECT_FALSE(shape.transform(test::kQuarterTurn));
        EXPECT_FALSE(shape.setEndPoints({}, {}));
        EXPECT_FALSE(shape.reverse());

        EXPECT_TRUE(isAt(a, {7, 7}) && isAt(b, {7, 7}));
        // The list keeps its old point: for an unknown kind it is not even cleared.
        EXPECT_EQ(points.count(), 1);
        EXPECT_EQ(print(shape), text);
        EXPECT_EQ(print(output), "(OUT)");
    }
}

TEST(Shapes, NoToleranceMakesSamplingEndless)
{
    for (const char* text : {kUpperArc, kCircle}) {
        // Negative, minute, huge and undefined tolerances must each still lead to a bounded step.
        for (const double tolerance : {-1.0, 1e-300, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
            pageMemC<vectorC2d> points;
            const int count = tree<mBaseShape2dC>(text).getPoints(points, tolerance);
            EXPECT_TRUE(count >= 2 && count < 1'000'000) << text << ", " << tolerance << ": " << count;
        }
    }
}

TEST(Arc, IsDescribedCounterClockwiseWhicheverWayItRuns)
{
    // The last two columns are the angles counter-clockwise, with the end raised by 360 where it
    // would fall below the start: 200 over 300 to 10 gives 200 and 370. The second row runs the
    // same arcs clockwise and must give the same pairs.
    const struct {
        double start, onTheWay, end;
        bool clockwise;
        double first, last;
    } cases[] = {
        {10, 100, 200, false, 10, 200}, {200, 300, 10, false, 200, 370}, {300, 10, 100, false, 300, 460},
        {200, 100, 10, true, 10, 200},  {10, 300, 200, true, 200, 370},  {100, 10, 300, true, 300, 460},
    };
    const auto at = [](double degrees) {
        return vectorC2d{5 + 2 * std::cos(degrees * pi / 180), -3 + 2 * std::sin(degrees * pi / 180)};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        const auto arc = mBaseArc2dC::createNew();
        arc.setEndPoints(at(c.start), at(c.end));
        arc.getPoint2Obj().set(at(c.onTheWay));

        EXPECT_TRUE(isAt(arc.getCenter(), {5, -3}));
        EXPECT_NEAR(arc.getRadius(), 2, 1e-9);
        EXPECT_EQ(arc.isClockwise(), c.clockwise);
        // Radius times angle is 2 * degrees * pi / 180, hence the division by 90.
        EXPECT_NEAR(arc.getLength(), (c.last - c.first) * pi / 90, 1e-9);
        EXPECT_TRUE(isAt({arc.getStartAngle(), arc.getEndAngle()}, {c.start, c.end}));

        vectorC2d angles;
        // getPointAngles follows the direction in which the arc runs; getAngles below puts the
        // lower angle first, whichever way that is.
        arc.getPointAngles(angles.x, angles.y);
        EXPECT_TRUE(isAt(angles, {c.start, c.end}));
        arc.getAngles(angles.x, angles.y);
        EXPECT_TRUE(isAt(angles, {c.first, c.last}));

        pageMemC<vectorC2d> points;
        // A tolerance as large as the radius leaves the two ends and the middle. For 200 to 370
        // the middle is 285, and the points still begin at the arc's own start.
        EXPECT_EQ(arc.getPoints(points, 2.0), 3);
        EXPECT_TRUE(isAt(points.front(), at(c.start)));
        EXPECT_TRUE(isAt(points[1], at((c.first + c.last) / 2)));
    }
}

TEST(Arc, PointsOnOneLineOrNoneGiveFiniteAnswers)
{
    // Without a circle through the three points the angles span a full turn about (0, 0), yet the
    // length is 0 and sampling gives just the start point.
    for (const char* text : {"(ARC (POINT 2 0) (POINT 3 0) (POINT 4 0))", "(ARC)"}) {
        SCOPED_TRACE(text);
        const auto arc = tree<mBaseArc2dC>(text);
        vectorC2d angles;
        arc.getAngles(angles.x, angles.y);
        EXPECT_TRUE(isAt(angles, {0, 360}));
        EXPECT_TRUE(isAt(arc.getCenter(), {0, 0}));
        EXPECT_EQ(arc.getLength(), 0.0);

        pageMemC<vectorC2d> points;
        ASSERT_EQ(arc.getPoints(points, 0.0), 1);
        EXPECT_TRUE(isAt(points.front(), arc.getStartPoint()));
    }
}

TEST(Arc, HasNoPointsWhenItsSweepIsNotFinite)
{
    const auto arc = tree<mBaseArc2dC>(kUpperArc);
    arc.getPoint3Obj().set({std::numeric_limits<double>::infinity(), 0});
    pageMemC<vectorC2d> points{{7, 7}};
    // Unlike a node of unknown kind, an arc with an infinite end clears the list before it answers
    // 0.
    EXPECT_EQ(arc.getPoints(points, 0.0), 0);
    EXPECT_TRUE(points.empty());
}

TEST(ShapeList, TheBoxJoinsThoseOfTheKnownShapes)
{
    // The points at 99 belong to kinds that are no shapes and must not widen the box. The circle's
    // negative radius counts by its size and reaches from 4 to 6.
    const auto shapes = tree<mBaseShapes2dC>(R"((LOOP (LINE (POINT 2 1) (POINT 1 0)) (OTHER (POINT 99 99))
                                                      (TEXT (POINT 99 99)) (CIRCLE (POINT 5 5) (RAD -1))))");
    EXPECT_TRUE(hasBox(shapes, {1, 0}, {6, 6}));

    vectorC2d min;
    vectorC2d max;
    EXPECT_FALSE(tree<mBaseShapes2dC>("(LOOP (ICRV2D))").getBoundingBox(min, max));
    // A failed call leaves the inverted starting values, which any ordinary point would replace,
    // so the result has to be checked before the box is used.
    EXPECT_TRUE(isAt(min, {1e10, 1e10}));
    EXPECT_TRUE(isAt(max, {-1e10, -1e10}));
}

TEST(ShapeList, ChangesEveryShapeOnceAndIgnoresAFactorOfZero)
{
    const auto shapes = tree<mBaseShapes2dC>("(LOOP (SPOINT (POINT 1 2)) 4 (CIRCLE (POINT 3 4) (RAD 5)))");
    // A factor of zero would collapse the shapes for good; it is skipped, so the next call still
    // finds the original sizes. The loose number 4 is no shape and stays 4.
    shapes.scaleAll(0);
    shapes.scaleAll(2);
    shapes.transformAll(test::kMirrorY);
    EXPECT_EQ(print(shapes), "(LOOP (SPOINT (POINT 2 -4)) 4 (CIRCLE (POINT 6 -8) (RAD 10)))");
}

} // namespace
} // namespace ovarin
