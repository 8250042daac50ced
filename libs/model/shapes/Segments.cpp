/*
 * Turns a run of points into line, arc and circle nodes under an output node. The points are
 * classified first; a single pass then walks points and types with one shared index and appends a
 * shape for each segment it meets. Neighbouring segments share the point where they meet.
 */
#include "libs/model/shapes/Segments.h"

#include "libs/model/geometry/CurveFitting.h"
#include "libs/model/geometry/PlaneGeometry.h"
#include "libs/model/shapes/mBaseArc2dC.h"
#include "libs/model/shapes/mBaseCircle2dC.h"
#include "libs/model/shapes/mBaseLine2dC.h"

namespace ovarin {
namespace {

void appendThroughPoints(const metaObjectC& output, NodeKey key, std::initializer_list<vectorC2d> points)
{
    // Lines and arcs are both stored as plain point lists, so one writer serves both; the order of
    // `points` becomes the order of the children.
    const auto shape = output.addChild<metaObjListPoint2dContainerC>(key);
    for (const vectorC2d point : points)
        shape.appendPoint(point);
}

void appendCircle(const metaObjectC& output, vectorC2d p0, vectorC2d p1, vectorC2d p2)
{
    vectorC2d center;
    circleCenterFrom3Points(p0, p1, p2, center);

    const auto circle = output.addChild<mBaseCircle2dC>();
    circle.getPointObj().set(center);
    // All three points lie on the circle, so any of them would give the radius.
    circle.setRadius(length(center - p0));
}

} // namespace

std::int32_t appendSegments(pageMemC<vectorC2d> points, double tolerance, const metaObjectC& output)
{
    if (!output.isKeyed())
        return 0;

    pageMemC<SegmentType> types;
    classifyCurvePoints(points, types, tolerance);

    std::int32_t created = 0;
    // Written as `i + 1 < size` because `size() - 1` would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < points.size() && i < types.size(); ++created) {
        // `types[i]` belongs to the segment that starts at point i. With four points, a line at 0
        // and an arc at 1, the index goes 0, 1, 3 and two shapes are created; the entry at the
        // arc's middle point is skipped.
        switch (types[i]) {
        case SegmentType::line:
            appendThroughPoints(output, mBaseLine2dC::key(), {points[i], points[i + 1]});
            i += 1;
            break;
        case SegmentType::arc:
            appendThroughPoints(output, mBaseArc2dC::key(), {points[i], points[i + 1], points[i + 2]});
            i += 2;
            break;
        case SegmentType::circle:
            appendCircle(output, points[i], points[i + 1], points[i + 2]);
            i += 2;
            break;
        }
    }
    return created;
}

} // namespace ovarin
