#include "libs/model3d/documents/DetailLevels.h"

#include <algorithm>

namespace ovarin {

void m3dPartDetailLevelC::replaceExcludedFeature(const mzComStringC& name,
                                                 const pageMemC<mzComStringC>& successors) const
{
    for (const m3dPartDetailLevelEntryC& entry : getEntries()) {
        const m3dPartDetailLevelExcludeFeatureListC excluded = entry.getExcludedFeatures();
        pageMemC<mzComStringC> names = excluded.getAll();
        const auto last = std::find(names.rbegin(), names.rend(), name);
        if (last == names.rend())
            continue;

        const auto place = names.erase(std::prev(last.base()));
        std::copy(successors.begin(), successors.end(), std::inserter(names, place));
        excluded.assign(names);
    }
}

} // namespace ovarin
