#pragma once

#include "libs/model3d/features/m3dFeatGenC.h"
#include "libs/model3d/sketches/m3dSketchBaseC.h"

namespace ovarin {

/// The sketch as a feature: the profile that bodies and sweeps name.
class m3dSketchC : public m3dSketchBaseC, public m3dFeatGenC {
public:
    using m3dSketchBaseC::m3dSketchBaseC;
    static constexpr NodeKey classKey() { return u"SKETCH"; }

    m3dLoopsC getLoops() const { return as<m3dLoopsC>(); }
    std::int32_t getLoopCount() const { return getLoops().count(); }
    m3dLoopC getLoop(std::int32_t index) const { return getLoops().getLoop(index); }
    m3dSketchShapeCollectionC getShapeCollection() const { return child<m3dSketchShapeCollectionC>(); }

    /// In the coordinates of the sketch. False, with the corners untouched, when no loop has a box.
    bool getLoopsBoundingBox(vectorC2d& min, vectorC2d& max) const;

    bool scale(double factor) const override;
    bool transform(const Matrix4x4& matrix) const override;

    /// The plane, or else the feature on whose face the sketch lies.
    bool getReferencedFeatures(FeatureNames& names) const override;
    std::int32_t renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const override;
};

} // namespace ovarin
