/*
 * Replaces patterns in one feature list by explicit features, in whatever order the calls come.
 * The constructor numbers the items once, and these numbers go on serving as positions while the
 * list itself changes. Planes are filed under item number and rank, so that an expansion can reuse
 * planes that stand before its pattern.
 */
#include "libs/model3d/patterns/PatternListExpansion.h"

#include "libs/model3d/documents/m3dPartC.h"
#include "libs/model3d/patterns/m3dPatternExpansionS.h"

namespace ovarin {

PatternListExpansion::PatternListExpansion(const m3dFeatureBaseCollectionC& list) : list_(list), names_(list)
{
    for (const m3dFeatGenC& item : list) {
        numbers_.emplace(item.getHandle().id(), static_cast<std::int64_t>(items_.size()));
        items_.push_back(item.getHandle());
    }
}

bool PatternListExpansion::expand(m3dFeatPatternC& pattern)
{
    const m3dPartC part = list_.getPart();
    const auto found = numbers_.find(pattern.getHandle().id());
    // An entry in `madePlanes_` marks a pattern that has been expanded, so a second attempt is
    // refused.
    if (!part.isKind(m3dPartC::classKey()) || found == numbers_.end() || madePlanes_.contains(found->second))
        return false;
    const std::int64_t number = found->second;

    m3dPatternExpansionS expansion(pattern.getName());
    gatherPlanesBefore(number);
    // The position goes along because `planes_` may already hold planes from behind this pattern.
    expansion.reusePlanes(planes_, {number, 0});
    if (!pattern.expandInto(part, names_, expansion))
        return false;

    const std::vector<m3dFeatGenC> successors = expansion.insertInto(list_, pattern.getHandle());
    names_.replace(number, pattern, successors);
    FeatureNames names;
    // The index operator creates the entry even when no plane was made, and the check at the top
    // relies on that.
    std::vector<m3dPlaneC>& planes = madePlanes_[number];
    for (const m3dFeatGenC& successor : successors) {
        names.append(successor.getName());
        if (successor.isKind(m3dPlaneC::classKey()))
            planes.push_back(successor.as<m3dPlaneC>());
    }
    // The planes before a later pattern that was expanded first are gathered already, so these join them now.
    if (number < planesBefore_)
        addPlanes(number, planes);

    if (!names.empty())
        list_.replaceInDetailLevels(pattern.getName(), names);
    expansion.appendCosmeticSketches(part.getCosmeticDraws());
    return pattern.takeOwnership();
}

void PatternListExpansion::gatherPlanesBefore(std::int64_t number)
{
    // The counter only moves forward: after a pattern at 5, one at 3 gathers nothing new.
    for (; planesBefore_ < number; ++planesBefore_) {
        // Asked first, so that the handle of a replaced pattern, whose node may be released, is
        // not touched.
        const auto made = madePlanes_.find(planesBefore_);
        if (made == madePlanes_.end()) {
            const m3dFeatGenC item(items_[static_cast<std::size_t>(planesBefore_)]);
            if (item.isKind(m3dPlaneC::classKey()))
                planes_.add(item.as<m3dPlaneC>(), {planesBefore_, 0});
            continue;
        }
        addPlanes(planesBefore_, made->second);
    }
}

void PatternListExpansion::addPlanes(std::int64_t number, const std::vector<m3dPlaneC>& planes)
{
    std::int64_t rank = 0;
    // Two planes made by pattern 4 are filed as {4, 0} and {4, 1}, which keeps their order.
    for (const m3dPlaneC& plane : planes)
        planes_.add(plane, {number, rank++});
}

} // namespace ovarin
