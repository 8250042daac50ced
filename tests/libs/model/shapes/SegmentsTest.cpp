/*
 * Shapes written as text are turned into lines, arcs and circles, and the nodes that
 * createSegments appends to an output node are compared with the expected ones. A table fixes
 * which points become which segments, and short arcs sampled from several starts fix how many
 * samples keep an arc an arc. The segments of an ellipse are then walked end to end to show that
 * they join, close and have the right length. Outputs that can take no child must leave the number
 * of live tree nodes as it was.
 */
#include "libs/model/geometry/Angles.h"
#include "libs/model/shapes/mBaseArc2dC.h"
#include "libs/model/shapes/mBaseShapes2dC.h"
#include "tests/libs/model/PlaneChecks.h"

namespace ovarin {
namespace {

using test::isAt;
using test::tree;

TEST(Segments, AShapeBecomesTheLinesArcsAndCirclesThatFitItsPoints)
{
    // The points (5, 0), (4, 3), (3, 4) and (0, 5) lie 5 from the origin and become one arc; a run
    // that comes back to its start becomes a circle. Three points on a line stay two lines, a
    // curve of fewer than two points gives nothing, and equal points still give lines of no
    // length.
    const struct {
        const char* shape;
        const char* segments;
    } cases[] = {
        {"(SPOINT (POINT 1 2))", ""},
        {"(ICRV2D)", ""},
        {"(ICRV2D (POINT 1 2))", ""},
        {"(LINE (POINT 1 2) (POINT 3 4))", "(LINE (POINT 1 2) (POINT 3 4))"},
        {"(CIRCLE (POINT 3 4) (RAD 10))", "(CIRCLE (POINT 3 4) (RAD 10))"},
        {"(ELLIPSE (POINT 3 4) (RAD1 10) (RAD2 10) (ANGLE 30))", "(CIRCLE (POINT 3 4) (RAD 10))"},
        // The point on the way is the second sample, at five degrees.
        {"(ARC (POINT 10 0) (POINT 6 8) (POINT 0 10))", "(ARC (POINT 10 0) (POINT 9.9619 0.8716) (POINT 0 10))"},
        {"(ICRV2D (POINT 0 0) (POINT 1 0) (POINT 2 0))",
         "(LINE (POINT 0 0) (POINT 1 0)) (LINE (POINT 1 0) (POINT 2 0))"},
        {"(ICRV2D (POINT 0 0) (POINT 1 0) (POINT 2 0) (POINT 3 0) (POINT 3 1))",
         "(LINE (POINT 0 0) (POINT 2 0)) (LINE (POINT 2 0) (POINT 3 0)) (LINE (POINT 3 0) (POINT 3 1))"},
        {"(ICRV2D (POINT 5 -9) (POINT 5 0) (POINT 4 3) (POINT 3 4) (POINT 0 5) (POINT -9 5))",
         "(LINE (POINT 5 -9) (POINT 5 0)) (ARC (POINT 5 0) (POINT 4 3) (POINT 0 5)) (LINE (POINT 0 5) (POINT -9 5))"},
        {"(ICRV2D (POINT 5 -9) (POINT 5 0) (POINT 0 5) (POINT -5 0) (POINT 0 -5) (POINT 5 0))",
         "(LINE (POINT 5 -9) (POINT 5 0)) (CIRCLE (POINT 0 0) (RAD 5))"},
        {"(ICRV2D (POINT 1 1) (POINT 1 1) (POINT 1 1) (POINT 1 1))",
         "(LINE (POINT 1 1) (POINT 1 1)) (LINE (POINT 1 1) (POINT 1 1)) (LINE (POINT 1 1) (POINT 1 1))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        // EARLIER must stay in front, since segments are appended; the returned count leaves it
        // out, hence the one taken off below.
        const auto output = tree("(OUT (EARLIER))");
        const int created = tree<mBaseShape2dC>(c.shape).createSegments(0.0, 0.01, output);
        EXPECT_EQ(test::printRounded(output), test::oneLine(std::string("(OUT (EARLIER) ") + c.segments + ")"));
        EXPECT_EQ(created, output.childCount() - 1);
    }
}

TEST(Segments, AnArcNeedsFourSamplesToStayAnArcWhereverItStarts)
{
    // At tolerance zero the samples stand five degrees apart: a sweep of 10 gives 0, 5 and 10, too
    // few for an arc, while 15 gives a fourth sample.
    const struct {
        double sweep;
        int samples;
        const char* segments;
    } cases[] = {{10, 3, "LINE LINE"}, {15, 4, "ARC"}, {20, 5, "ARC"}};
    for (const auto& c : cases) {
        for (const double start : {0.0, 33.0, 90.0, 200.0}) {
            SCOPED_TRACE(testing::Message() << c.sweep << " degrees from " << start);
            const auto at = [](double degrees) { return 10.0 * directionAt(toRadians(degrees)); };
            const auto arc = mBaseArc2dC::createNew();
            arc.setEndPoints(at(start), at(start + c.sweep));
            // The end points alone leave the arc open; this point settles its circle and its
            // direction.
            arc.getPoint2Obj().set(at(start + c.sweep / 2));

            pageMemC<vectorC2d> samples;
            EXPECT_EQ(arc.getPoints(samples, 0.0), c.samples);

            const auto output = tree("(OUT)");
            arc.createSegments(0.0, 0.01, output);
            std::string segments;
            for (const metaTreePtrT segment : output.children())
                segments += (segments.empty() ? "" : " ") + segment.getKey().toStdString();
            EXPECT_EQ(segments, c.segments);
        }
    }
}

TEST(Segments, ThoseOfAnEllipseJoinUpAndFollowIt)
{
    const auto ellipse = tree<mBaseShape2dC>("(ELLIPSE (POINT 0 0) (RAD1 20) (RAD2 10) (ANGLE 0))");
    const auto segments = tree<mBaseShapes2dC>("(OUT)");
    ASSERT_GT(ellipse.createSegments(0.01, 1e-5, segments), 4);

    vectorC2d reached{20, 0};
    double circumference = 0.0;
    for (const mBaseShape2dC& segment : segments) {
        vectorC2d start;
        // The next call overwrites the end reached so far, so it is kept for comparison with the
        // new start.
        const vectorC2d previousEnd = reached;
        ASSERT_TRUE(segment.getEndPoints(start, reached));
        ASSERT_TRUE(isAt(start, previousEnd));
        ASSERT_NEAR(std::hypot(reached.x / 20, reached.y / 10), 1.0, 1e-12);
        circumference += segment.getLength();
    }
    EXPECT_TRUE(isAt(reached, {20, 0}));
    EXPECT_NEAR(circumference, 96.8845, 1e-3);
}

TEST(Segments, NoneAreCreatedWhereNoneCanBeAttached)
{
    const auto line = tree<mBaseShape2dC>("(LINE (POINT 1 2) (POINT 3 4))");
    const auto shapes = tree<mBaseShapes2dC>("(LOOP (TEXT))");
    // Counted once the inputs exist, so a node that the calls below create and keep would show.
    const std::int64_t nodes = test::liveTreeNodes();
    EXPECT_EQ(line.createSegments(0.0, 0.01, metaObjectC()), 0);
    EXPECT_EQ(shapes.approximateInto(ApproximationMode::listed, {}, 0.0, 0.01, mBaseShapes2dC()), 0);
    EXPECT_EQ(test::liveTreeNodes(), nodes);
}

} // namespace
} // namespace ovarin
