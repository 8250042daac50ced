#include "libs/model3d/features/FeatureLists.h"

#include "libs/model3d/documents/m3dPartC.h"
#include "libs/model3d/features/BodyNormalizer.h"
#include "libs/model3d/features/m3dFeatSweepC.h"
#include "libs/model3d/patterns/PatternListExpansion.h"

namespace ovarin {
namespace {

bool isSelected(const m3dFeatBodyC& body, std::uint32_t selection)
{
    if (body.isRotate())
        return (selection & (BodySelection::kAll | BodySelection::kRevolutions)) != 0;
    if (!body.isExtrude())
        return false;
    return (selection & (BodySelection::kAll | BodySelection::kExtrusions)) != 0 ||
           ((selection & BodySelection::kDraftedExtrusions) != 0 && body.as<m3dFeatExtrudeC>().isDrafted());
}

} // namespace

std::vector<m3dFeatGenC> m3dFeatureBaseCollectionC::getAllFeatures() const
{
    std::vector<m3dFeatGenC> features;
    for (const m3dFeatGenC& item : *this)
        visitWithHistory(item, [&](const m3dFeatGenC& feature) { features.push_back(feature); });
    return features;
}

m3dFeatGenC m3dFeatureBaseCollectionC::findFeatureByName(const mzComStringC& name) const
{
    for (const m3dFeatGenC& feature : getAllFeatures()) {
        if (feature.getName() == name)
            return feature;
    }
    return {};
}

m3dFeatGenC m3dFeatureBaseCollectionC::insertFeature(metaObjectC feature, Transfer transfer, metaTreePtrT before,
                                                     metaTreePtrT after) const
{
    const metaTreePtrT inserted = insertNode(before, after, feature.getHandle(), transfer);
    if (inserted == feature.getHandle())
        feature.disown();
    return m3dFeatGenC(inserted);
}

m3dPartC m3dFeatureBaseCollectionC::getPart() const
{
    return m3dPartC(getParent());
}

std::int32_t m3dFeatureBaseCollectionC::renameReferencedFeature(const mzComStringC& oldName,
                                                                const mzComStringC& newName) const
{
    std::int32_t renamed = 0;
    for (const m3dFeatGenC& feature : *this)
        renamed += feature.renameReferencedFeature(oldName, newName);
    return renamed;
}

bool m3dFeatureBaseCollectionC::renameFeature(const mzComStringC& oldName, const mzComStringC& newName) const
{
    const m3dFeatGenC feature = findFeatureByName(oldName);
    if (!feature.isValid())
        return false;

    feature.setName(newName);
    renameReferencedFeature(oldName, newName);
    replaceInDetailLevels(oldName, {newName});
    return true;
}

bool m3dFeatureBaseCollectionC::appendSuffixToNames(const mzComStringC& suffix) const
{
    for (const m3dFeatGenC& feature : *this) {
        const mzComStringC name = feature.getName();
        renameFeature(name, name + suffix);
    }
    return static_cast<bool>(childAt(0));
}

void m3dFeatureBaseCollectionC::replaceInDetailLevels(const mzComStringC& name, const FeatureNames& successors) const
{
    m3dPartC(findAncestor(m3dPartC::classKey())).getDetailLevel().replaceExcludedFeature(name, successors);
}

bool m3dFeatureBaseCollectionC::expandPatterns() const
{
    const std::vector<metaTreePtrT> patterns = children(m3dFeatPatternC::classKey()).collect();
    PatternListExpansion expansion(*this);
    for (auto node = patterns.rbegin(); node != patterns.rend(); ++node) {
        m3dFeatPatternC pattern(*node);
        expansion.expand(pattern);
    }
    return !patterns.empty();
}

bool m3dFeatureBaseCollectionC::normalizeBodyFeatures(std::uint32_t selection) const
{
    BodyNormalizer normalizer(*this);
    bool changed = false;
    for (const m3dFeatBodyC& body : children<m3dFeatBodyC>()) {
        if (isSelected(body, selection) && normalizer.normalize(body))
            changed = true;
    }
    return changed;
}

bool m3dFeatureBaseCollectionC::normalizeSweeps() const
{
    bool changed = false;
    for (const m3dFeatSweepC& sweep : children<m3dFeatSweepC>(m3dFeatSweepC::classKey())) {
        if (sweep.splitIntoPairs())
            changed = true;
    }
    return changed;
}

} // namespace ovarin
