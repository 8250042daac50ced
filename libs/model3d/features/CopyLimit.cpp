#include "libs/model3d/features/CopyLimit.h"

#include "libs/model/core/TreeWalk.h"
#include "libs/model3d/patterns/m3dFeatPatternC.h"

namespace ovarin {

bool CopyLimit::admits(const metaObjectC& source)
{
    // At worst, each pattern within the source repeats all of it.
    double nodes = 0.0;
    double repeats = 1.0;
    walkTree(source.getHandle(), TreeScope::nodeOnly, [&](metaTreePtrT node) {
        ++nodes;
        if (node.isKind(m3dFeatPatternSketchPointsC::classKey()))
            repeats *= 1.0 + node.firstChild().countSiblings();
        return Walk::intoChildren;
    });
    nodesPerCopy_ += nodes * repeats;
    return copies_ * nodesPerCopy_ <= kMostNodes;
}

} // namespace ovarin
