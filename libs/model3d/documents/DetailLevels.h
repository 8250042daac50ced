#pragma once

#include "libs/model3d/core/m3dBaseObjC.h"

namespace ovarin {

/// The names of the features that one level of detail leaves out.
class m3dPartDetailLevelExcludeFeatureListC : public metaObjListStrContainerC {
public:
    using metaObjListStrContainerC::metaObjListStrContainerC;
    static constexpr NodeKey classKey() { return u"PARTLODEXCFEATLST"; }
};

class m3dPartDetailLevelEntryC : public m3dBaseObjC {
public:
    using m3dBaseObjC::m3dBaseObjC;
    static constexpr NodeKey classKey() { return u"PARTLODENT"; }

    auto getExcludedFeatures() const { return child<m3dPartDetailLevelExcludeFeatureListC>(); }
};

class m3dPartDetailLevelEntriesC : public metaObjKeyContainerTemplateC<m3dPartDetailLevelEntryC> {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;
    static constexpr NodeKey classKey() { return u"PARTLODENTS"; }
};

/// The levels of detail in which a part can be shown.
class m3dPartDetailLevelC : public m3dBaseObjC {
public:
    using m3dBaseObjC::m3dBaseObjC;
    static constexpr NodeKey classKey() { return u"PARTLOD"; }

    m3dPartDetailLevelEntriesC getEntries() const { return child<m3dPartDetailLevelEntriesC>(); }

    /// In each level, puts `successors` in the place of the last mention of `name`.
    void replaceExcludedFeature(const mzComStringC& name, const pageMemC<mzComStringC>& successors) const;

    /// What `replaceExcludedFeature(old, {new})` does for each pair in turn, at the cost of one pass over the levels.
    void renameExcludedFeatures(const std::vector<std::pair<mzComStringC, mzComStringC>>& renames) const;
};

} // namespace ovarin
