/*
 * Scales hatches in place, with one factor for spacing and lines: a distance of 2 becomes 6 at
 * factor 3.
 */
#include "libs/model/drawing/Hatches.h"

namespace ovarin {

void m2dHatchC::scale(double factor) const
{
    setDistance(getDistance() * factor);
    for (const m2dLineC& line : getHatchLines())
        line.scale(factor);
}

void m2dHatchesC::scaleAll(double factor) const
{
    for (const m2dHatchC& hatch : *this)
        hatch.scale(factor);
}

} // namespace ovarin
