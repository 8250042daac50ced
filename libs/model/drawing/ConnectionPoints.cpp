/*
 * Passes a scaling from the list of connection points down to the stored 3D point of each,
 * reporting true throughout.
 */
#include "libs/model/drawing/ConnectionPoints.h"

namespace ovarin {

bool m2dConnPointC::scale(double factor) const
{
    getPoint3dObject().scale(factor);
    return true;
}

bool m2dConnectionsC::scale(double factor) const
{
    for (const m2dConnPointC& point : *this)
        point.scale(factor);
    return true;
}

} // namespace ovarin
