#pragma once

#include "libs/model3d/documents/Connections.h"
#include "libs/model3d/documents/DocumentContainers.h"
#include "libs/model3d/documents/Mates.h"
#include "libs/model3d/documents/m3dBoundingBoxC.h"

namespace ovarin {

class m3dAsmAttrC : public m3dDocAttrC {
public:
    using m3dDocAttrC::m3dDocAttrC;
    static constexpr NodeKey classKey() { return u"ASMATTR"; }
};

class m3dAsmDocPrefsC : public m3dDocPrefsC {
public:
    using m3dDocPrefsC::m3dDocPrefsC;
    static constexpr NodeKey classKey() { return u"ASMPREFS"; }
};

/// Parts and further assemblies, each placed by a rigid frame. Every member holds its own copy of its document.
class m3dAsmC : public m3dDocumentC {
public:
    using m3dDocumentC::m3dDocumentC;
    static constexpr NodeKey classKey() { return u"ASSEMBLY"; }

    m3dMembersC getMembers() const { return as<m3dMembersC>(); }
    m3dMatesC getMates() const { return child<m3dMatesC>(); }
    m3dConnectionsC getConnections() const { return child<m3dConnectionsC>(); }
    m3dBoundingBoxC getBoundingBox() const { return child<m3dBoundingBoxC>(); }
    m3dAsmAttrC getAsmAttr() const { return child<m3dAsmAttrC>(); }
    m3dAsmDocPrefsC getAsmPrefs() const { return child<m3dAsmDocPrefsC>(); }

    bool scale(double factor) const override;

    /// Scales all but the members' documents, which have units of their own.
    void scaleForUnitChange(double factor) const;

    /// Moves the members' frames, and leaves their documents as they are.
    bool transform(const Matrix4x4& matrix) const override;

    pageMemC<metaTreePtrT> getPartDocuments() const override;
    pageMemC<metaTreePtrT> getAllDocuments() const override;
    void getViewCosmeticSketches(const Matrix4x4& view, const metaObjectC& output) const override;
    void getFeatureAxes(const Matrix4x4& view, m3dFeatureAxisListT& axes, AxisFilter filter) const override;
    void setUnitBase(double unitBase, Embedded embedded) const override;
    void expandPatterns(Embedded embedded) const override;
    void normalizeBodyFeatures(Embedded embedded) const override;
    void normalizeSweeps(Embedded embedded) const override;
    m3dDocAttrC getAttributes() const override { return getAsmAttr(); }
    m3dDocPrefsC getPreferences() const override { return getAsmPrefs(); }

private:
    void scaleAllButMembers(double factor) const;
    void rewriteMembers(Rewrite rewrite, Embedded embedded) const;
};

} // namespace ovarin
