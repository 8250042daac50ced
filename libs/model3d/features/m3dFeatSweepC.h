#pragma once

#include "libs/model3d/features/m3dFeatGenC.h"

namespace ovarin {

class m3dFeatSweepSketchListC : public metaObjListStrContainerC {
public:
    using metaObjListStrContainerC::metaObjListStrContainerC;
    static constexpr NodeKey classKey() { return u"SWEEPSKLIST"; }
};

/// A solid that runs through a chain of sketches, which are features of their own.
class m3dFeatSweepC : public m3dFeatGenC {
public:
    using m3dFeatGenC::m3dFeatGenC;
    static constexpr NodeKey classKey() { return u"SWEEP"; }

    m3dFeatSweepSketchListC getSketchList() const { return child<m3dFeatSweepSketchListC>(); }

    /// Keeps the first two sketches, and inserts copies NAME1_CPY, NAME2_CPY, ... for each further pair of neighbours.
    /// False, with nothing changed, for fewer than three sketches, outside a list, and beyond the `CopyLimit`.
    bool splitIntoPairs() const;

    bool getReferencedFeatures(FeatureNames& names) const override;
    std::int32_t renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const override;
};

} // namespace ovarin
