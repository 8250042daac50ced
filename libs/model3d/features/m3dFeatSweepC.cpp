/*
 * Cuts a sweep through many sketches into sweeps of two sketches each, and reports or renames the
 * sketches that a sweep refers to.
 */
#include "libs/model3d/features/m3dFeatSweepC.h"

#include "libs/model3d/features/CopyLimit.h"
#include "libs/model3d/features/FeatureLists.h"

namespace ovarin {

bool m3dFeatSweepC::splitIntoPairs() const
{
    const FeatureNames sketches = getSketchList().getAll();
    if (sketches.count() < 3 || !getParent())
        return false;

    // The limit is asked about a copy without sketch names, because the copies get only two each.
    const m3dFeatSweepC blank = copyOf(*this);
    blank.getSketchList().clear();
    if (!CopyLimit(sketches.count() - 2).admits(blank))
        return false;

    getSketchList().assign({sketches[0], sketches[1]});
    // Read before the loop, so that the copies count up from the original name. Sketches A, B, C,
    // D leave AB here, BC in NAME1_CPY and CD in NAME2_CPY: two copies, the count less 2.
    const mzComStringC name = getName();
    m3dFeatSweepC last = as<m3dFeatSweepC>();
    for (std::int32_t i = 1; i + 1 < sketches.count(); ++i) {
        last = duplicateFeature(last, name + mzComStringC::number(i) + "_CPY");
        last.getSketchList().assign({sketches[i], sketches[i + 1]});
    }
    return true;
}

bool m3dFeatSweepC::getReferencedFeatures(FeatureNames& names) const
{
    names.appendAll(getSketchList().getAll());
    return true;
}

std::int32_t m3dFeatSweepC::renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const
{
    std::int32_t renamed = 0;
    for (const metaTreePtrT entry : getSketchList().children()) {
        if (entry.isText() && entry.getString() == oldName) {
            entry.setString(newName);
            ++renamed;
        }
    }
    return renamed + renameInHistory(oldName, newName);
}

} // namespace ovarin
