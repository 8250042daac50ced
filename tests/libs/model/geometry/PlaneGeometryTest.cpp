/*
 * Checks plane geometry and curve fitting: centres, intersections, feet, angles, and the
 * replacement of runs of points by lines and circles. The first tests use inputs whose results can
 * be worked out by hand, including degenerate ones. The last one classifies a long generated path
 * and then walks along it, holding each original point against the segment that now covers it.
 */
#include "libs/model/geometry/PlaneGeometry.h"

#include "libs/model/geometry/Angles.h"
#include "libs/model/geometry/CurveFitting.h"
#include "tests/libs/model/PlaneChecks.h"

#include <random>

namespace ovarin {
namespace {

using test::isAt;

TEST(PlaneGeometry, FindsCentresIntersectionsAndFeet)
{
    vectorC2d found;
    EXPECT_TRUE(circleCenterFrom3Points({8, 7}, {2, 7}, {0, 3}, found));
    EXPECT_TRUE(isAt(found, {5, 3}));
    // The pairs stand for endless lines: neither 0 to 1 on the x axis nor 5 to 7 on x = 2 reaches
    // the point 2, 0.
    EXPECT_TRUE(intersectLines2d({0, 0}, {1, 0}, {2, 5}, {2, 7}, found));
    EXPECT_TRUE(isAt(found, {2, 0}));
    EXPECT_TRUE(isAt(projectPointOnLine2d({1, 5}, {1, 1}, {9, 9}), {3, 3}));
}

TEST(PlaneGeometry, DegenerateInputLeavesTheResultAlone)
{
    vectorC2d found{7, 7};
    EXPECT_FALSE(circleCenterFrom3Points({0, 0}, {1, 1}, {2, 2}, found));
    EXPECT_FALSE(circleCenterFrom3Points({0, 0}, {0, 0}, {2, 1}, found));
    EXPECT_FALSE(intersectLines2d({0, 0}, {1, 2}, {5, 0}, {7, 4}, found));
    EXPECT_TRUE(isAt(found, {7, 7}));
    EXPECT_TRUE(isAt(projectPointOnLine2d({3, 4}, {1, 1}, {1, 1}), {1, 1}));
}

TEST(PlaneGeometry, AnglesRunCounterClockwiseAndStayBelowAFullTurn)
{
    // Lengths do not matter: 0, 2 points to 90 degrees and 5, 5 to 45, and 45 - 90 becomes 315.
    // Just below a full turn the result jumps to the start: 0.00004 degrees short gives 0.00006,
    // while 0.0002 short still gives 359.9998. A vector without length gives 0.
    const struct {
        vectorC2d from, to;
        double degrees;
    } cases[] = {
        {{1, 0}, {0, 3}, 90},
        {{1, 0}, {0, -1}, 270},
        {{1, 0}, {-1, 0}, 180},
        {{0, 2}, {5, 5}, 315},
        {{1, 0}, {1, -1e-9}, 0},
        {{1, 0}, {1, -toRadians(0.00004)}, 0.00006},
        {{1, 0}, {1, -toRadians(0.0002)}, 359.9998},
        {{1, 0}, {0, 0}, 0},
        {{0, 0}, {0, 1}, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(angleBetween2d(c.from, c.to), c.degrees, 1e-6) << c.to.x << ", " << c.to.y;
}

TEST(CurveFitting, APointIsOnACircleWithinTheTolerance)
{
    // The circle has radius 1, so 1.009 is off by 0.009 and passes, while 0.989 is off by 0.011.
    // The last two cases ask about the first of the three points itself and still expect false,
    // because points that are straight or nearly so count as no circle.
    EXPECT_TRUE(isOnCircleThrough3Points({1, 0}, {0, 1}, {-1, 0}, {0, -1.009}, 0.01));
    EXPECT_FALSE(isOnCircleThrough3Points({1, 0}, {0, 1}, {-1, 0}, {0, -0.989}, 0.01));
    EXPECT_FALSE(isOnCircleThrough3Points({0, 0}, {1, 0}, {2, 1e-4}, {0, 0}, 0.01)) << "almost one direction";
    EXPECT_FALSE(isOnCircleThrough3Points({0, 0}, {1, 0}, {-1, 0}, {0, 0}, 0.01)) << "on one line";
}

double distanceFromSegment(vectorC2d point, const pageMemC<vectorC2d>& kept, std::size_t start, SegmentType type)
{
    if (type == SegmentType::line)
        return length(point - projectPointOnLine2d(point, kept[start], kept[start + 1]));
    vectorC2d center;
    circleCenterFrom3Points(kept[start], kept[start + 1], kept[start + 2], center);
    return std::abs(length(point - center) - length(kept[start] - center));
}

TEST(CurveFitting, EveryDroppedPointLiesOnTheSegmentThatReplacesIt)
{
    // A path of straight and evenly bent runs.
    std::mt19937 random(1);
    pageMemC<vectorC2d> path{{0, 0}};
    double heading = 0.0;
    for (int run = 0; run < 200; ++run) {
        // The cast comes before the subtraction because an unsigned remainder minus 2 would wrap
        // around. The bends run from -0.1 to 0.1, and 0 gives a straight run.
        const double bend = 0.05 * (static_cast<int>(random() % 5) - 2);
        heading += 0.7;
        for (auto steps = 1 + random() % 12; steps > 0; --steps)
            path.append(path.back() + directionAt(heading += bend));
    }

    pageMemC<vectorC2d> kept = path;
    pageMemC<SegmentType> types{SegmentType::circle};
    classifyCurvePoints(kept, types, 1e-5);
    ASSERT_EQ(types.size(), kept.size());
    // Without this limit, a classification that drops nothing would pass.
    EXPECT_LT(kept.size(), path.size() / 2);

    std::size_t start = 0;
    for (const vectorC2d point : path) {
        ASSERT_LT(start + 1, kept.size());
        ASSERT_LE(distanceFromSegment(point, kept, start, types[start]), 1e-5);
        const std::size_t end = start + (types[start] == SegmentType::line ? 1 : 2);
        // Kept points are unchanged copies, so exact equality finds the end of a segment, which is
        // also the start of the next. The walk must end on the last kept point.
        if (point == kept[end])
            start = end;
    }
    EXPECT_EQ(start + 1, kept.size());
}

} // namespace
} // namespace ovarin
