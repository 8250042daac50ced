/*
 * Gathers the items of one pattern in separate groups and then moves them into a list in an order
 * where planes precede the sketches, and sketches the features. `newPlanes_` indexes the nodes in
 * `planes_`, so whatever empties that group must reset the index too.
 */
#include "libs/model3d/patterns/m3dPatternExpansionS.h"

#include <algorithm>

namespace ovarin {

void m3dPatternExpansionS::clear()
{
    newPlanes_ = {};
    planesMade_ = 0;
    for (const m3dPartItemsC* group : {&planes_, &sketches_, &features_, &cosmeticSketches_})
        group->clear();
}

void m3dPatternExpansionS::reusePlanes(const PlaneIndex& planes, FeaturePlace limit)
{
    earlierPlanes_ = &planes;
    earlierLimit_ = limit;
}

m3dPlaneC m3dPatternExpansionS::findOrCreatePlane(const mzComStringC& name, const Matrix4x4& frame)
{
    if (earlierPlanes_) {
        if (m3dPlaneC earlier = earlierPlanes_->findFirst(frame, earlierLimit_); earlier.isValid())
            return earlier;
    }
    if (m3dPlaneC made = newPlanes_.findFirst(frame); made.isValid())
        return made;

    // The name is used only here, so callers must refer to the returned plane by its own name. The
    // rising place number makes later searches prefer the plane made first.
    auto plane = planes_.insertFeature(m3dAbsPlaneC(name, frame)).as<m3dPlaneC>();
    newPlanes_.add(plane, {0, planesMade_++});
    return plane;
}

m3dSketchC m3dPatternExpansionS::copySketch(const m3dSketchBaseC& source, const mzComStringC& name,
                                            const Matrix4x4& motion, const mzComStringC& planeName)
{
    const m3dPartItemsC& group = source.isKind(m3dCosSketchC::classKey()) ? cosmeticSketches_ : sketches_;
    auto copy = group.insertFeature(copyOf(source)).as<m3dSketchC>();
    copy.as<m3dGeomOpBaseC>().transform(motion);
    copy.setName(name);
    copy.getSketchOn().setPlane(planeName);
    return copy;
}

std::vector<m3dFeatGenC> m3dPatternExpansionS::insertInto(const m3dFeatureBaseCollectionC& list, metaTreePtrT after)
{
    std::vector<m3dFeatGenC> inserted;
    for (const m3dPartItemsC* group : {&features_, &sketches_, &planes_}) {
        std::vector<m3dFeatGenC> items = group->children<m3dFeatGenC>().collect();
        // Each item lands directly behind `after` and pushes the earlier ones back, so everything
        // is inserted backwards. Planes P1 and P2, sketch S and feature F go in as F, S, P2, P1
        // and end up as P1, P2, S, F.
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            item->takeOwnership();
            inserted.push_back(list.insertFeature(std::move(*item), Transfer::node, {}, after));
        }
    }
    newPlanes_ = {};
    std::reverse(inserted.begin(), inserted.end());
    return inserted;
}

void m3dPatternExpansionS::appendCosmeticSketches(const m3dCosmeticDrawsC& draws) const
{
    draws.appendChild(cosmeticSketches_.childAt(0), Transfer::copy);
}

} // namespace ovarin
