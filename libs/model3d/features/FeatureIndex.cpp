#include "libs/model3d/features/FeatureIndex.h"

namespace ovarin {

FeatureIndex::FeatureIndex(const m3dFeatureBaseCollectionC& list)
{
    FeaturePlace place{0, 0};
    for (const m3dFeatGenC& item : list) {
        add(item, place);
        place = {place.first + 1, 0};
    }
}

m3dFeatGenC FeatureIndex::find(const mzComStringC& name) const
{
    const auto found = features_.find(name.toU16String());
    return m3dFeatGenC(found == features_.end() ? metaTreePtrT() : found->second.begin()->second);
}

m3dSketchC FeatureIndex::findSketch(const mzComStringC& name) const
{
    const m3dFeatGenC feature = find(name);
    return feature.isKind(m3dSketchC::classKey()) ? feature.as<m3dSketchC>() : m3dSketchC();
}

void FeatureIndex::replace(std::int64_t number, const m3dFeatGenC& item, const std::vector<m3dFeatGenC>& successors)
{
    FeaturePlace place{number, 0};
    visitWithHistory(item, [&](const m3dFeatGenC& feature) {
        const auto found = features_.find(nameOf(feature));
        if (found != features_.end() && found->second.erase(place) != 0 && found->second.empty())
            features_.erase(found);
        ++place.second;
    });

    place.second = 0;
    for (const m3dFeatGenC& successor : successors)
        add(successor, place);
}

void FeatureIndex::add(const m3dFeatGenC& item, FeaturePlace& place)
{
    visitWithHistory(item, [&](const m3dFeatGenC& feature) {
        features_[nameOf(feature)].emplace(place, feature.getHandle());
        ++place.second;
    });
}

std::u16string FeatureIndex::nameOf(const m3dFeatGenC& feature)
{
    return feature.existingChild<metaObjStrC>(u"NAME").get().toU16String();
}

} // namespace ovarin
