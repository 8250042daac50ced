/*
 * Maps each feature name to the features that bear it, sorted by their place in the list, so the
 * first entry is the one a walk by name would meet first. Construction, `replace`, `forget` and
 * `rename` all keep that order, and drop a name once its last feature goes.
 */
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
    // A name without features is never kept, so `begin()` is valid here.
    return m3dFeatGenC(found == features_.end() ? metaTreePtrT() : found->second.begin()->second);
}

m3dSketchC FeatureIndex::findSketch(const mzComStringC& name) const
{
    const m3dFeatGenC feature = find(name);
    return feature.isKind(m3dSketchC::classKey()) ? feature.as<m3dSketchC>() : m3dSketchC();
}

void FeatureIndex::replace(std::int64_t number, const m3dFeatGenC& item, const std::vector<m3dFeatGenC>& successors)
{
    forget(item);
    // `add` advances the place, so two successors of item 4 without histories get {4, 0} and {4,
    // 1}, still ahead of {5, 0}.
    FeaturePlace place{number, 0};
    for (const m3dFeatGenC& successor : successors)
        add(successor, place);
}

void FeatureIndex::forget(const m3dFeatGenC& feature)
{
    visitWithHistory(feature, [&](const m3dFeatGenC& nested) {
        const auto found = features_.find(nameOf(nested));
        if (found == features_.end())
            return;
        std::erase_if(found->second, [&](const auto& entry) { return entry.second == nested.getHandle(); });
        if (found->second.empty())
            features_.erase(found);
    });
}

m3dFeatGenC FeatureIndex::rename(const mzComStringC& oldName, const mzComStringC& newName)
{
    const auto found = features_.find(oldName.toU16String());
    if (found == features_.end())
        return {};

    const auto [place, node] = *found->second.begin();
    found->second.erase(found->second.begin());
    if (found->second.empty())
        features_.erase(found);
    // The feature keeps its place: moved from {1, 0} to a name already held at {3, 0}, it becomes
    // the one that `find` returns.
    features_[newName.toU16String()].emplace(place, node);

    m3dFeatGenC feature(node);
    feature.setName(newName);
    return feature;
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
