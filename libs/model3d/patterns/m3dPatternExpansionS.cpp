#include "libs/model3d/patterns/m3dPatternExpansionS.h"

namespace ovarin {
namespace {

bool isNegligible(double difference)
{
    constexpr double kSamePlaneTolerance = 1e-8;
    return std::abs(difference) < kSamePlaneTolerance;
}

} // namespace

void m3dPatternExpansionS::clear()
{
    knownPlanes_.clear();
    for (const m3dPartItemsC* group : {&planes_, &sketches_, &features_, &cosmeticSketches_})
        group->clear();
}

void m3dPatternExpansionS::reusePlanesBefore(const m3dFeatGenC& pattern)
{
    for (const m3dFeatGenC& item : pattern.getOwnerList()) {
        if (item.getHandle() == pattern.getHandle())
            return;
        if (item.isKind(m3dPlaneC::classKey()))
            remember(item.as<m3dPlaneC>());
    }
}

m3dPlaneC m3dPatternExpansionS::findOrCreatePlane(const mzComStringC& name, const Matrix4x4& frame)
{
    const vectorC3d origin = frame.origin();
    const vectorC3d normal = frame.normal();
    for (const KnownPlane& known : knownPlanes_) {
        const vectorC3d tilt = known.normal - normal;
        if (isNegligible(tilt.x) && isNegligible(tilt.y) && isNegligible(tilt.z) &&
            isNegligible(dot(known.origin - origin, known.normal)))
            return m3dPlaneC(known.node);
    }

    auto plane = planes_.insertFeature(m3dAbsPlaneC(name, frame)).as<m3dPlaneC>();
    remember(plane);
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

FeatureNames m3dPatternExpansionS::insertInto(const m3dFeatureBaseCollectionC& list, metaTreePtrT after)
{
    FeatureNames names;
    for (const m3dPartItemsC* group : {&features_, &sketches_, &planes_}) {
        std::vector<m3dFeatGenC> items = group->children<m3dFeatGenC>().collect();
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            names.push_front(item->getName());
            item->takeOwnership();
            list.insertFeature(std::move(*item), Transfer::node, {}, after);
        }
    }
    knownPlanes_.clear();
    return names;
}

void m3dPatternExpansionS::appendCosmeticSketches(const m3dCosmeticDrawsC& draws) const
{
    draws.appendChild(cosmeticSketches_.childAt(0), Transfer::copy);
}

void m3dPatternExpansionS::remember(const m3dPlaneC& plane)
{
    const Matrix4x4 frame = plane.getMatrix();
    knownPlanes_.push_back({plane.getHandle(), frame.origin(), frame.normal()});
}

} // namespace ovarin
