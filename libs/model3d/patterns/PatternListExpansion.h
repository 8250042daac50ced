#pragma once

#include "libs/model3d/features/FeatureIndex.h"
#include "libs/model3d/patterns/PlaneIndex.h"
#include "libs/model3d/patterns/m3dFeatPatternC.h"

namespace ovarin {

/// Expands patterns of one list, in any order, each at the cost of what it reads and makes rather than of the list.
///
/// The names and the planes of the list are gathered once and kept true as patterns give way. Nothing else may change
/// the list while this lives.
class PatternListExpansion {
public:
    explicit PatternListExpansion(const m3dFeatureBaseCollectionC& list);

    /// `m3dFeatPatternC::expand` of an item of the list; false for any other pattern.
    bool expand(m3dFeatPatternC& pattern);

private:
    /// Lets `planes_` hold every plane that stands before the item of that number.
    void gatherPlanesBefore(std::int64_t number);
    /// Indexes the planes that took the place of the item of that number, in their order.
    void addPlanes(std::int64_t number, const std::vector<m3dPlaneC>& planes);

    m3dFeatureBaseCollectionC list_;
    FeatureIndex names_;
    /// The items of the list when this was made. Those of `madePlanes_` are gone.
    std::vector<metaTreePtrT> items_;
    std::unordered_map<std::uintptr_t, std::int64_t> numbers_;
    /// The planes that took the place of each expanded pattern.
    std::unordered_map<std::int64_t, std::vector<m3dPlaneC>> madePlanes_;
    PlaneIndex planes_;
    std::int64_t planesBefore_ = 0;
};

} // namespace ovarin
