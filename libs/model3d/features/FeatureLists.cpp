#include "libs/model3d/features/FeatureLists.h"

#include "libs/model/core/TreeWalk.h"
#include "libs/model3d/documents/m3dPartC.h"
#include "libs/model3d/features/BodyNormalizer.h"
#include "libs/model3d/features/FeatureIndex.h"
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

/// The detail levels of the part around a list, or no node when it stands in no part.
m3dPartDetailLevelC detailLevelsAround(const m3dFeatureBaseCollectionC& list)
{
    return m3dPartC(list.findAncestor(m3dPartC::classKey())).getDetailLevel();
}

/// The items of a list that hold each text or key somewhere below them, and maybe some that no longer do. A reference
/// to a feature is its name in a text, so renaming a feature changes only the items that hold its name.
class Mentions {
public:
    explicit Mentions(const std::vector<m3dFeatGenC>& items) : count_(items.size())
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            walkTree(items[i].getHandle(), TreeScope::nodeOnly, [&](metaTreePtrT node) {
                holders_[std::u16string(node.isText() ? node.textView() : node.keyView())].push_back(i);
                return Walk::intoChildren;
            });
        }
    }

    /// The items that may hold `oldName`, which are then taken to hold `newName` too. An absent reference reads as
    /// empty, so any item may hold an empty name.
    std::vector<std::size_t> rename(const mzComStringC& oldName, const mzComStringC& newName)
    {
        std::vector<std::size_t> holders;
        if (oldName.isEmpty()) {
            for (std::size_t i = 0; i < count_; ++i)
                holders.push_back(i);
        } else {
            holders = holders_[oldName.toU16String()];
            std::sort(holders.begin(), holders.end());
            holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
        }
        std::vector<std::size_t>& successors = holders_[newName.toU16String()];
        successors.insert(successors.end(), holders.begin(), holders.end());
        return holders;
    }

private:
    std::size_t count_;
    std::unordered_map<std::u16string, std::vector<std::size_t>> holders_;
};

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
    // This is `renameFeature` for each item in turn, without a pass over the list for each.
    const std::vector<m3dFeatGenC> items = children<m3dFeatGenC>().collect();
    if (items.empty())
        return false;

    // The first renaming reads the references of every item, which creates the fields that they lack. Once they exist,
    // a renaming changes only the items that hold the old name.
    const mzComStringC first = items.front().getName();
    renameFeature(first, first + suffix);

    FeatureIndex features(*this);
    Mentions mentions(items);
    std::vector<std::pair<mzComStringC, mzComStringC>> renames;
    for (std::size_t i = 1; i < items.size(); ++i) {
        const mzComStringC oldName = items[i].getName();
        const mzComStringC newName = oldName + suffix;
        if (!features.rename(oldName, newName).isValid())
            continue;
        for (const std::size_t holder : mentions.rename(oldName, newName))
            items[holder].renameReferencedFeature(oldName, newName);
        renames.emplace_back(oldName, newName);
    }
    detailLevelsAround(*this).renameExcludedFeatures(renames);
    return true;
}

void m3dFeatureBaseCollectionC::replaceInDetailLevels(const mzComStringC& name, const FeatureNames& successors) const
{
    detailLevelsAround(*this).replaceExcludedFeature(name, successors);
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
