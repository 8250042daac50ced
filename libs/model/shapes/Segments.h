#pragma once

#include "libs/model/core/metaObjectC.h"
#include "libs/model/lists/pageMemC.h"
#include "libs/model/math/vectorC2d.h"

namespace ovarin {

/// Appends the lines, arcs and circle that `classifyCurvePoints` finds in a polygon to the children of `output`, and
/// returns their number. Fewer than two points give none.
std::int32_t appendSegments(pageMemC<vectorC2d> points, double tolerance, const metaObjectC& output);

} // namespace ovarin
