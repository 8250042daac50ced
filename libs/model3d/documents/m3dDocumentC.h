#pragma once

#include "libs/model/document/mDocumentC.h"
#include "libs/model3d/core/m3dGeomOpBaseC.h"
#include "libs/model3d/features/FeatureAxes.h"

namespace ovarin {

class m3dDocAttrC : public m3dBaseObjC, public mDocumentAttrC {
public:
    using m3dBaseObjC::m3dBaseObjC;
};

class m3dDocPrefsC : public mDocumentPrefsC {
public:
    using mDocumentPrefsC::mDocumentPrefsC;
};

/// Whether an operation goes on into the members of an assembly and the tool documents of a part.
enum class Embedded { skip, include };

enum class AxisFilter {
    inView, ///< only those along or across the view, each classified
    all,
};

/// A part or an assembly. Its operations are dispatched by key; on a node that is neither they change nothing and find
/// nothing. A view looks along the normal of its matrix.
class m3dDocumentC : public m3dGeomOpBaseC, public mDocumentC {
public:
    using m3dGeomOpBaseC::m3dGeomOpBaseC;

    /// The nodes of all parts, and of all documents with each assembly ahead of its members. No tool documents.
    virtual pageMemC<metaTreePtrT> getPartDocuments() const;
    virtual pageMemC<metaTreePtrT> getAllDocuments() const;

    /// Appends to `output` an `m3dCosSketchRetC` for each cosmetic sketch that shows in the view, those that patterns
    /// repeat included. Its frame is given in the coordinates of this document.
    virtual void getViewCosmeticSketches(const Matrix4x4& view, const metaObjectC& output) const;

    /// Appends the axes of the round features, in the coordinates of this document.
    virtual void getFeatureAxes(const Matrix4x4& view, m3dFeatureAxisListT& axes, AxisFilter filter) const;

    /// Rescales the document to a new unit base; one of 0 is ignored. Members convert themselves from their own unit,
    /// whereas tool documents are scaled with their part and keep the base that their preferences name.
    virtual void setUnitBase(double unitBase, Embedded embedded) const;

    /// The rewrites of `m3dFeatureBaseCollectionC`, on the items of a part.
    virtual void expandPatterns(Embedded embedded) const;
    virtual void normalizeBodyFeatures(Embedded embedded) const;
    virtual void normalizeSweeps(Embedded embedded) const;

    virtual m3dDocAttrC getAttributes() const;
    virtual m3dDocPrefsC getPreferences() const;

protected:
    /// One of the three rewrites.
    using Rewrite = void (m3dDocumentC::*)(Embedded) const;
};

} // namespace ovarin
