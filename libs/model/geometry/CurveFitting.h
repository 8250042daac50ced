#pragma once

#include "libs/model/lists/pageMemC.h"
#include "libs/model/math/vectorC2d.h"

namespace ovarin {

/// What a point of a curve begins. An arc or a circle marks its first two points; its third begins the next segment.
enum class SegmentType : std::int32_t { line, arc, circle };

/// Whether `point` lies within `tolerance` of the circle through the first three points. False when they give no
/// circle, or when `p1` and `p2` lie in almost the same direction from `p0`.
bool isOnCircleThrough3Points(vectorC2d p0, vectorC2d p1, vectorC2d p2, vectorC2d point, double tolerance);

/// Splits a polygon into lines, arcs and a full circle, in linear time. It drops the points that those make needless
/// and gives `types` an entry for each that remains. An arc takes at least four points, and the last three points are
/// never merged into one line. `types` ends with a circle, whatever points follow it.
///
/// `tolerance` is the largest distance of a point from its arc. A hundredth of it is the largest amount by which the
/// cosine between two merged lines falls short of 1.
void classifyCurvePoints(pageMemC<vectorC2d>& points, pageMemC<SegmentType>& types, double tolerance);

} // namespace ovarin
