#pragma once

#include "libs/model3d/features/FeatureLists.h"
#include "libs/model3d/features/Planes.h"
#include "libs/model3d/features/m3dSketchC.h"
#include "libs/model3d/sketches/CosmeticSketches.h"

namespace ovarin {

/// The explicit items for one pattern. They are gathered apart from the document, and released unless handed over.
class m3dPatternExpansionS {
public:
    explicit m3dPatternExpansionS(mzComStringC patternName) : name_(std::move(patternName)) {}

    const mzComStringC& patternName() const { return name_; }
    void clear();

    /// Lets `findOrCreatePlane` find the planes that stand before the pattern in its list.
    void reusePlanesBefore(const m3dFeatGenC& pattern);

    /// The first known plane that holds the frame's origin and has its normal, or else a new one with that name.
    m3dPlaneC findOrCreatePlane(const mzComStringC& name, const Matrix4x4& frame);

    /// Adds a moved and renamed copy of a sketch or a cosmetic sketch, lying on the named plane, and returns it. A
    /// source without a node gives none.
    m3dSketchC copySketch(const m3dSketchBaseC& source, const mzComStringC& name, const Matrix4x4& motion,
                          const mzComStringC& planeName);

    void addFeature(metaObjectC feature) { features_.insertFeature(std::move(feature)); }

    /// Moves the planes, the sketches and the features directly behind the node `after`, and returns their names in
    /// that order. Without such a node they are appended, and the list has them in reverse.
    FeatureNames insertInto(const m3dFeatureBaseCollectionC& list, metaTreePtrT after);

    void appendCosmeticSketches(const m3dCosmeticDrawsC& draws) const;

private:
    struct KnownPlane {
        metaTreePtrT node;
        vectorC3d origin;
        vectorC3d normal;
    };

    void remember(const m3dPlaneC& plane);

    mzComStringC name_;
    m3dPartItemsC planes_ = metaObjectC::create<m3dPartItemsC>();
    m3dPartItemsC sketches_ = metaObjectC::create<m3dPartItemsC>();
    m3dPartItemsC features_ = metaObjectC::create<m3dPartItemsC>();
    m3dPartItemsC cosmeticSketches_ = metaObjectC::create<m3dPartItemsC>();
    std::vector<KnownPlane> knownPlanes_;
};

} // namespace ovarin
