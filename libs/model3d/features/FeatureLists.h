#pragma once

#include "libs/model3d/core/GeometryLists.h"
#include "libs/model3d/features/m3dFeatGenC.h"

namespace ovarin {

class m3dPartC;

/// Which bodies `normalizeBodyFeatures` rewrites: any combination of these bits.
struct BodySelection {
    static constexpr std::uint32_t kAll = 1;
    static constexpr std::uint32_t kDraftedExtrusions = 2;
    static constexpr std::uint32_t kExtrusions = 4;
    static constexpr std::uint32_t kRevolutions = 8;
};

/// Features in the order of construction: `for (m3dFeatGenC feature : list)`.
class m3dFeatureBaseCollectionC : public GeometryList<m3dFeatGenC> {
public:
    using GeometryList::GeometryList;

    m3dFeatGenC getFeatureAt(std::int32_t index) const { return getAt(index); }
    m3dFeatGenC getLastFeature() const { return m3dFeatGenC(lastItem()); }
    m3dFeatGenC findFeatureByKey(NodeKey key) const { return existingChild<m3dFeatGenC>(key); }

    /// Each feature followed by those of its alternate history, to any depth.
    std::vector<m3dFeatGenC> getAllFeatures() const;

    /// The first of `getAllFeatures` with exactly that name. Many look-ups want a `FeatureIndex`.
    m3dFeatGenC findFeatureByName(const mzComStringC& name) const;

    /// Inserts as `insertNode` does, and returns a view of what was inserted. Move an owner in to hand its node over.
    m3dFeatGenC insertFeature(metaObjectC feature, Transfer transfer = Transfer::node, metaTreePtrT before = {},
                              metaTreePtrT after = {}) const;

    /// The parent node, whatever its key.
    m3dPartC getPart() const;

    /// Returns how many references were changed.
    std::int32_t renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const;

    /// Renames the feature, the references to it in this list, and its entries in the part's detail levels. False when
    /// there is no such feature.
    bool renameFeature(const mzComStringC& oldName, const mzComStringC& newName) const;

    /// `renameFeature` for every item. False when there is none.
    bool appendSuffixToNames(const mzComStringC& suffix) const;

    /// Tells the detail levels of the part around this list that other features now stand for one.
    void replaceInDetailLevels(const mzComStringC& name, const FeatureNames& successors) const;

    // The rewrites into explicit, one-sided features. None looks into alternate histories.

    /// From the last pattern to the first. Whether there was any, even one that could not be expanded.
    bool expandPatterns() const;

    /// Both tell whether anything has changed.
    bool normalizeBodyFeatures(std::uint32_t selection = BodySelection::kAll) const;
    bool normalizeSweeps() const;
};

class m3dPartItemsC : public m3dFeatureBaseCollectionC {
public:
    using m3dFeatureBaseCollectionC::m3dFeatureBaseCollectionC;
    static constexpr NodeKey classKey() { return u"ITEMS"; }
};

inline bool isPartItemsNode(metaTreePtrT node)
{
    return node.isKind(m3dPartItemsC::classKey());
}

class m3dPartConstructionItemsC : public m3dFeatureBaseCollectionC {
public:
    using m3dFeatureBaseCollectionC::m3dFeatureBaseCollectionC;
    static constexpr NodeKey classKey() { return u"PARTCONSTITEMS"; }
};

class m3dFeatAlternateHistoryC : public m3dFeatureBaseCollectionC {
public:
    using m3dFeatureBaseCollectionC::m3dFeatureBaseCollectionC;
    static constexpr NodeKey classKey() { return u"HISTORY"; }
};

/// Visits the feature, then each feature of its alternate history followed by those of its own, to any depth: the order
/// in which a search by name visits them.
template <class Visit>
void visitWithHistory(const m3dFeatGenC& feature, Visit visit)
{
    std::vector<metaTreePtrT> pending{feature.getHandle()};
    for (bool nested = false; !pending.empty(); nested = true) {
        const m3dFeatGenC current(pending.back());
        pending.pop_back();
        if (!current.isValid())
            continue;

        visit(current);
        if (nested)
            pending.push_back(current.getHandle().nextSibling());
        pending.push_back(current.findChild(m3dFeatAlternateHistoryC::classKey()).firstChild());
    }
}

/// Inserts a copy of a feature directly behind it, under another name, and returns the copy.
template <class Feature>
Feature duplicateFeature(const Feature& feature, const mzComStringC& name)
{
    Feature copy = copyOf(feature);
    copy.setName(name);
    return Feature(feature.getOwnerList().insertFeature(std::move(copy), Transfer::node, {}, feature.getHandle()));
}

} // namespace ovarin
