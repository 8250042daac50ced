#include "libs/model3d/features/FeatureIndex.h"

namespace ovarin {

FeatureIndex::FeatureIndex(const m3dFeatureBaseCollectionC& list)
{
    for (const m3dFeatGenC& feature : list.getAllFeatures())
        features_.try_emplace(feature.existingChild<metaObjStrC>(u"NAME").get().toU16String(), feature.getHandle());
}

m3dFeatGenC FeatureIndex::find(const mzComStringC& name) const
{
    const auto found = features_.find(name.toU16String());
    return m3dFeatGenC(found == features_.end() ? metaTreePtrT() : found->second);
}

m3dSketchC FeatureIndex::findSketch(const mzComStringC& name) const
{
    const m3dFeatGenC feature = find(name);
    return feature.isKind(m3dSketchC::classKey()) ? feature.as<m3dSketchC>() : m3dSketchC();
}

} // namespace ovarin
