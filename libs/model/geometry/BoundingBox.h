#pragma once

#include "libs/model/lists/pageMemC.h"
#include "libs/model/math/vectorC2d.h"

namespace ovarin {

/// A box along the axes that grows around the points it is given.
class BoundingBox2d {
public:
    /// An empty box is inside out, with its corners this far from the origin. Callers see those corners.
    static constexpr double kFar = 1e10;

    void include(vectorC2d point);

    /// Takes in the box of anything that has a `getBoundingBox`, if it gives one.
    template <class Bounded>
    void includeBoxOf(const Bounded& object)
    {
        vectorC2d min;
        vectorC2d max;
        if (object.getBoundingBox(min, max)) {
            include(min);
            include(max);
        }
    }

    /// Writes the corners in any case, and tells whether the box holds anything.
    bool getCorners(vectorC2d& min, vectorC2d& max) const;

private:
    vectorC2d min_{kFar, kFar};
    vectorC2d max_{-kFar, -kFar};
    bool empty_ = true;
};

/// False, with the corners untouched, when there are no points.
bool getPointsBoundingBox(const pageMemC<vectorC2d>& points, vectorC2d& min, vectorC2d& max);

} // namespace ovarin
