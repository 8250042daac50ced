#pragma once

#include "libs/model3d/features/FeatureLists.h"
#include "libs/model3d/features/Planes.h"
#include "libs/model3d/features/m3dSketchC.h"
#include "libs/model3d/patterns/PlaneIndex.h"
#include "libs/model3d/sketches/CosmeticSketches.h"

namespace ovarin {

/// The explicit items for one pattern. They are gathered apart from the document, and released unless handed over.
class m3dPatternExpansionS {
public:
    explicit m3dPatternExpansionS(mzComStringC patternName) : name_(std::move(patternName)) {}

    const mzComStringC& patternName() const { return name_; }
    void clear();

    /// Lets `findOrCreatePlane` find the planes of `planes` below `limit`, the place of the pattern in its list: those
    /// that stand before it. The index must outlive the expansion.
    void reusePlanes(const PlaneIndex& planes, FeaturePlace limit);

    /// The first plane that holds the frame's origin and has its normal, those before the pattern first and then those
    /// made for it, or else a new one with that name.
    m3dPlaneC findOrCreatePlane(const mzComStringC& name, const Matrix4x4& frame);

    /// Adds a moved and renamed copy of a sketch or a cosmetic sketch, lying on the named plane, and returns it. A
    /// source without a node gives none.
    m3dSketchC copySketch(const m3dSketchBaseC& source, const mzComStringC& name, const Matrix4x4& motion,
                          const mzComStringC& planeName);

    void addFeature(metaObjectC feature) { features_.insertFeature(std::move(feature)); }

    /// Moves the planes, the sketches and the features directly behind the node `after`, and returns them in that
    /// order. Without such a node they are appended, and the list has them in reverse.
    std::vector<m3dFeatGenC> insertInto(const m3dFeatureBaseCollectionC& list, metaTreePtrT after);

    void appendCosmeticSketches(const m3dCosmeticDrawsC& draws) const;

private:
    mzComStringC name_;
    m3dPartItemsC planes_ = metaObjectC::create<m3dPartItemsC>();
    m3dPartItemsC sketches_ = metaObjectC::create<m3dPartItemsC>();
    m3dPartItemsC features_ = metaObjectC::create<m3dPartItemsC>();
    m3dPartItemsC cosmeticSketches_ = metaObjectC::create<m3dPartItemsC>();
    const PlaneIndex* earlierPlanes_ = nullptr;
    FeaturePlace earlierLimit_;
    PlaneIndex newPlanes_;
    std::int64_t planesMade_ = 0;
};

} // namespace ovarin
