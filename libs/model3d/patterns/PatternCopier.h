#pragma once

#include "libs/model3d/documents/m3dPartC.h"
#include "libs/model3d/features/FeatureIndex.h"
#include "libs/model3d/patterns/m3dFeatPatternC.h"
#include "libs/model3d/patterns/m3dPatternExpansionS.h"

namespace ovarin {

class m3dFeatBodyC;
class m3dFeatDrillingC;
class m3dFeatSweepC;

/// Makes a copy of a pattern's base feature, with the sketches and planes that it needs, for each point of the pattern.
///
/// The three kinds of base name and number their copies in three ways, which those who read the documents rely on.
class PatternCopier {
public:
    PatternCopier(const m3dFeatPatternC& pattern, const FeatureIndex& siblings, m3dPatternExpansionS& expansion)
        : pattern_(pattern), siblings_(siblings), expansion_(expansion)
    {}

    /// False, with nothing copied, when the base cannot be repeated. `part` supplies the cosmetic sketches.
    bool copyAll(const m3dPartC& part);

private:
    bool copyDrillings(const m3dFeatDrillingC& base);
    bool copySweeps(const m3dFeatSweepC& base);
    bool copyBodies(const m3dFeatBodyC& base, const m3dPartC& part);

    /// The pattern's name, followed by `infix` and the number.
    mzComStringC itemName(const mzComStringC& infix, std::int32_t number) const;

    const m3dFeatPatternC& pattern_;
    const FeatureIndex& siblings_;
    m3dPatternExpansionS& expansion_;
    pageMemC<Matrix4x4> motions_;
};

} // namespace ovarin
