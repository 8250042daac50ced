#pragma once

#include "libs/model3d/core/GeometryLists.h"
#include "libs/model3d/documents/m3dDocumentC.h"

namespace ovarin {

/// A document within another, and the frame that places it there.
class m3dDocumentContainerC : public m3dGeomOpBaseC {
public:
    using m3dGeomOpBaseC::m3dGeomOpBaseC;

    /// The part, or else the assembly; no node when there is neither.
    m3dDocumentC getDocument() const;

    void scalePlacement(double factor) const { scaleMatrixTranslation(getMatrixObj(), factor); }
    void transformPlacement(const Matrix4x4& matrix) const { setMatrix(getMatrix() * matrix); }

    bool scale(double factor) const override;

    /// Moves only the frame, which takes the document along.
    bool transform(const Matrix4x4& matrix) const override;
};

class m3dMemberC : public m3dDocumentContainerC {
public:
    using m3dDocumentContainerC::m3dDocumentContainerC;
    static constexpr NodeKey classKey() { return u"MEMBER"; }
};

/// A view of the assembly's own node, which holds its members directly. So `transform` moves the whole assembly.
class m3dMembersC : public metaObjKeyContainerTemplateC<m3dMemberC>, public m3dGeomOpBaseC {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;

    m3dMemberC getMember(std::int32_t index) const { return getAt(index); }

    bool scale(double factor) const override;
    bool transformPlacements(const Matrix4x4& matrix) const;
};

/// A document that belongs to a part. Here the document itself is scaled and moved, and the frame never.
class m3dToolDocumentC : public m3dDocumentContainerC {
public:
    using m3dDocumentContainerC::m3dDocumentContainerC;
    static constexpr NodeKey classKey() { return u"TOOLDOC"; }

    bool scale(double factor) const override { return getDocument().scale(factor); }
    bool transform(const Matrix4x4& matrix) const override { return getDocument().transform(matrix); }
};

class m3dToolDocumentsC : public KeyedGeometryList<m3dToolDocumentC> {
public:
    using KeyedGeometryList::KeyedGeometryList;
    static constexpr NodeKey classKey() { return u"TOOLDOCS"; }

    m3dToolDocumentC getToolDocument(std::int32_t index) const { return getAt(index); }
};

} // namespace ovarin
