#pragma once

#include "libs/model3d/features/FeatureLists.h"
#include "libs/model3d/features/m3dSketchC.h"

#include <map>
#include <string>
#include <unordered_map>

namespace ovarin {

/// Where a feature stands in its list, in the order in which a search by name visits them: the number of its item in
/// the list, then its rank within that item.
using FeaturePlace = std::pair<std::int64_t, std::int64_t>;

/// What `findFeatureByName` would answer for each name, without a walk over the list for each. Making the index changes
/// nothing; once the list changes, only `replace`, `forget` and `rename` keep its answers true.
class FeatureIndex {
public:
    explicit FeatureIndex(const m3dFeatureBaseCollectionC& list);

    /// Both give no node for an unknown name, and the second none for a feature of another kind.
    m3dFeatGenC find(const mzComStringC& name) const;
    m3dSketchC findSketch(const mzComStringC& name) const;

    /// Keeps the answers true when the item of that number gives way to `successors`, which now stand in its place.
    /// Call it before the item leaves the list.
    void replace(std::int64_t number, const m3dFeatGenC& item, const std::vector<m3dFeatGenC>& successors);

    /// Forgets a feature of the list and its alternate history, before they leave it.
    void forget(const m3dFeatGenC& feature);

    /// Renames the feature that `find(oldName)` gives, and returns it; no node when there is none.
    m3dFeatGenC rename(const mzComStringC& oldName, const mzComStringC& newName);

private:
    /// Indexes the feature and its alternate history at `place` and the ranks after it, and advances it past them.
    void add(const m3dFeatGenC& item, FeaturePlace& place);

    static std::u16string nameOf(const m3dFeatGenC& feature);

    std::unordered_map<std::u16string, std::map<FeaturePlace, metaTreePtrT>> features_;
};

} // namespace ovarin
