#pragma once

#include "libs/model3d/annotations/AnnotationSets.h"
#include "libs/model3d/documents/Connections.h"
#include "libs/model3d/documents/DetailLevels.h"
#include "libs/model3d/documents/DocumentContainers.h"
#include "libs/model3d/documents/m3dBoundingBoxC.h"
#include "libs/model3d/features/FeatureLists.h"
#include "libs/model3d/sketches/CosmeticSketches.h"

namespace ovarin {

class m3dPartAttrC : public m3dDocAttrC {
public:
    using m3dDocAttrC::m3dDocAttrC;
    static constexpr NodeKey classKey() { return u"PARTATTR"; }
};

class m3dPartDocPrefsC : public m3dDocPrefsC {
public:
    using m3dDocPrefsC::m3dDocPrefsC;
    static constexpr NodeKey classKey() { return u"PARTPREFS"; }
};

/// One solid, told by the features that construct it.
class m3dPartC : public m3dDocumentC {
public:
    using m3dDocumentC::m3dDocumentC;
    static constexpr NodeKey classKey() { return u"PART"; }

    m3dPartItemsC getItems() const { return child<m3dPartItemsC>(); }
    m3dPartConstructionItemsC getConstructionItems() const { return child<m3dPartConstructionItemsC>(); }
    m3dConnectionsC getConnections() const { return child<m3dConnectionsC>(); }
    m3dCosmeticDrawsC getCosmeticDraws() const { return child<m3dCosmeticDrawsC>(); }
    m3dToolDocumentsC getToolDocuments() const { return child<m3dToolDocumentsC>(); }
    m3dAnnotationSetsC getAnnotationSets() const { return child<m3dAnnotationSetsC>(); }
    m3dBoundingBoxC getBoundingBox() const { return child<m3dBoundingBoxC>(); }
    m3dPartDetailLevelC getDetailLevel() const { return child<m3dPartDetailLevelC>(); }
    m3dPartAttrC getPartAttr() const { return child<m3dPartAttrC>(); }
    m3dPartDocPrefsC getPartPrefs() const { return child<m3dPartDocPrefsC>(); }
    std::int32_t getDocNr(bool* ok = nullptr) const { return child<metaObjIntC>(u"DOCNR").get(ok); }

    /// No node when the feature is no sketch, or has no cosmetic sketch.
    m3dCosSketchC getCosmeticSketchOf(const m3dFeatGenC& feature) const;

    /// Appends the axes of all features of any list, and returns the length of `axes`.
    static std::int32_t collectFeatureAxes(const m3dFeatureBaseCollectionC& features, m3dFeatureAxisListT& axes);

    bool scale(double factor) const override;

    /// The construction items stay where they are.
    bool transform(const Matrix4x4& matrix) const override;

    pageMemC<metaTreePtrT> getPartDocuments() const override { return {getHandle()}; }
    pageMemC<metaTreePtrT> getAllDocuments() const override { return {getHandle()}; }
    void getViewCosmeticSketches(const Matrix4x4& view, const metaObjectC& output) const override;
    void getFeatureAxes(const Matrix4x4& view, m3dFeatureAxisListT& axes, AxisFilter filter) const override;
    void setUnitBase(double unitBase, Embedded embedded) const override;
    void expandPatterns(Embedded embedded) const override;
    void normalizeBodyFeatures(Embedded embedded) const override;
    void normalizeSweeps(Embedded embedded) const override;
    m3dDocAttrC getAttributes() const override { return getPartAttr(); }
    m3dDocPrefsC getPreferences() const override { return getPartPrefs(); }

private:
    /// Scales everything but the tool documents.
    void scaleBody(double factor) const;

    void appendCosmeticSketchesInView(vectorC3d direction, const metaObjectC& output) const;
    void rewriteToolDocuments(Rewrite rewrite, Embedded embedded) const;
};

} // namespace ovarin
