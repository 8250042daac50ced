#pragma once

#include "libs/model/lists/pageMemC.h"
#include "libs/model/math/vectorC2d.h"

namespace ovarin {

/// An ellipse, or a circle when the radii are equal, and the polygons that stand for it. All angles are radians.
///
/// A `step` is the largest difference of the parameter between two points. One that is not positive means five degrees,
/// and none is so fine that a turn takes a million points. A range is a turn at most, begins within a few turns of 0,
/// and gives no points when it is not finite.
struct Conic {
    vectorC2d center;
    double radius1 = 0.0;  ///< along the first axis
    double radius2 = 0.0;  ///< along the second axis
    double rotation = 0.0; ///< of the first axis

    vectorC2d pointAt(double parameter) const;

    /// Points `step` apart from `first` on, and the one at `last`; the last stretch is one to two steps long.
    pageMemC<vectorC2d> sampleInSteps(double first, double last, double step) const;

    /// Points at equal distances from `first` to `last`, as few as keep them within `step` of each other. A sweep that
    /// is a whole number of steps up to rounding takes that many.
    pageMemC<vectorC2d> sampleEvenly(double first, double last, double step) const;
};

} // namespace ovarin
