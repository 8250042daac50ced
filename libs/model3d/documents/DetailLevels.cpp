/*
 * Keeps the lists of excluded features in step when features are replaced or renamed. Both methods
 * take one level at a time, read its list, change it in memory and write it back only if a name
 * was found.
 */
#include "libs/model3d/documents/DetailLevels.h"

#include <algorithm>
#include <set>
#include <unordered_map>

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

        // Inserting the successors one by one would move what follows once for each of them.
        const auto place = std::prev(last.base());
        // For the names A, B, A, C and the successors X, Y of A, place is the second A and the
        // result is A, B, X, Y, C. With no successors the mention is simply dropped.
        pageMemC<mzComStringC> replaced(names.begin(), place);
        replaced.insert(replaced.end(), successors.begin(), successors.end());
        replaced.insert(replaced.end(), std::next(place), names.end());
        excluded.assign(replaced);
    }
}

void m3dPartDetailLevelC::renameExcludedFeatures(
    const std::vector<std::pair<mzComStringC, mzComStringC>>& renames) const
{
    for (const m3dPartDetailLevelEntryC& entry : getEntries()) {
        const m3dPartDetailLevelExcludeFeatureListC excluded = entry.getExcludedFeatures();
        pageMemC<mzComStringC> names = excluded.getAll();
        // Holds the positions of each name, so that a pair needs no new search of the list; the
        // set is ordered, which puts the last mention at its end.
        std::unordered_map<std::u16string, std::set<std::size_t>> mentions;
        for (std::size_t i = 0; i < names.size(); ++i)
            mentions[names[i].toU16String()].insert(i);

        bool changed = false;
        for (const auto& [oldName, newName] : renames) {
            const auto found = mentions.find(oldName.toU16String());
            if (found == mentions.end() || found->second.empty())
                continue;
            const std::size_t last = *found->second.rbegin();
            // Erasing comes before the insertion below, which may rehash the map and invalidate
            // found. It also keeps the position when both names are equal.
            found->second.erase(last);
            // Later pairs must see this rename: for the list A, B, the pairs A to B and B to C
            // give B, B and then B, C.
            mentions[newName.toU16String()].insert(last);
            names[last] = newName;
            changed = true;
        }
        if (changed)
            excluded.assign(names);
    }
}

} // namespace ovarin
