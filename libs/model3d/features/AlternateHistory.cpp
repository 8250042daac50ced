// The replacement of a feature by its alternate history.

#include "libs/model3d/features/FeatureIndex.h"
#include "libs/model3d/features/FeatureLists.h"
#include "libs/model3d/features/m3dSketchC.h"
#include "libs/model3d/patterns/m3dFeatPatternC.h"

#include <map>

namespace ovarin {
namespace {

/// Lets the patterns of a feature, and the sketches on its faces, build on another.
void redirectDependants(const m3dFeatGenC& feature, const mzComStringC& successor)
{
    for (const m3dFeatPatternC& pattern : feature.findPatternsOf())
        pattern.getBaseFeatureRef().setName(successor);

    const mzComStringC name = feature.getName();
    for (const m3dSketchC& sketch : feature.getOwnerList().children<m3dSketchC>(m3dSketchC::classKey())) {
        const auto face = sketch.getSketchOn().existingChild<m3dSketchOnFaceParamC>();
        if (face.getName() == name)
            face.setName(successor);
    }
}

/// The names to which no item of the feature's list refers any more once the feature is gone, directly or in turn.
FeatureNames findOrphansOf(const m3dFeatGenC& feature)
{
    struct Entry {
        FeatureNames references;
        std::int32_t users = 0;
    };
    std::map<mzComStringC, Entry> entries;
    const mzComStringC name = feature.getName();

    for (const m3dFeatGenC& item : feature.getOwnerList()) {
        FeatureNames references;
        item.getReferencedFeatures(references);
        for (const mzComStringC& reference : references)
            ++entries[reference].users;
        // A namesake of the feature stays, and still needs what it builds on.
        if (item.getHandle() == feature.getHandle() || item.getName() != name)
            entries[item.getName()].references = std::move(references);
    }

    FeatureNames gone{name};
    for (std::size_t next = 0; next < gone.size(); ++next) {
        for (const mzComStringC& reference : entries[gone[next]].references) {
            // An empty name is a reference that could not be read.
            if (--entries[reference].users == 0 && reference != name && !reference.isEmpty())
                gone.append(reference);
        }
    }
    gone.pop_front();
    return gone;
}

} // namespace

bool m3dFeatGenC::replaceByAlternateHistory()
{
    const auto history = existingChild<m3dFeatAlternateHistoryC>();
    const m3dFeatureBaseCollectionC list = getOwnerList();
    if (history.count() == 0 || !list.isValid())
        return false;

    const mzComStringC name = getName();
    history.appendSuffixToNames("_ALT_" + name);
    FeatureNames successors;
    for (const m3dFeatGenC& item : history)
        successors.append(item.getName());

    redirectDependants(*this, successors.back());
    list.insertFeature(history.getFeatureAt(0), Transfer::copy, getHandle());
    list.replaceInDetailLevels(name, successors);

    const FeatureNames orphans = findOrphansOf(*this);
    takeOwnership();
    FeatureIndex features(list);
    for (const mzComStringC& orphan : orphans) {
        const m3dFeatGenC feature = features.find(orphan);
        features.forget(feature);
        feature.getHandle().release();
    }
    return true;
}

} // namespace ovarin
