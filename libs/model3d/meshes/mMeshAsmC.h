#pragma once

#include "libs/model3d/meshes/mMeshDocC.h"

namespace ovarin {

class mMeshAsmPrefsC : public mMeshPrefsC {
public:
    using mMeshPrefsC::mMeshPrefsC;
    static constexpr NodeKey classKey() { return u"MESHASMPREFS"; }
};

class mMeshMemberC : public mMesh3dBaseC {
public:
    using mMesh3dBaseC::mMesh3dBaseC;
    static constexpr NodeKey classKey() { return u"MESHMEM"; }

    /// The frame that places the member, and the one for an exploded view.
    mObjMatrix4x4C getMatrixObj() const { return child<mObjMatrix4x4C>(); }
    mObjMatrix4x4C getExplosionMatrixObj() const { return child<mObjMatrix4x4C>(u"EXPMAT"); }

    /// The assembly, or else the part; no node when there is neither.
    mMeshDocC getDocument() const;
};

class mMeshMembersC : public mMesh3dBaseC, public metaObjKeyContainerTemplateC<mMeshMemberC> {
public:
    using mMesh3dBaseC::mMesh3dBaseC;
    static constexpr NodeKey classKey() { return u"MESHMEMS"; }
};

class mMeshAsmC : public mMeshDocC {
public:
    using mMeshDocC::mMeshDocC;
    static constexpr NodeKey classKey() { return u"MESHASM"; }

    mMeshMembersC getMembers() const { return child<mMeshMembersC>(); }
    mMeshAsmPrefsC getPreferences() const { return child<mMeshAsmPrefsC>(); }

    void setUnitBase(double unitBase, bool flag) const override;

    /// Moves the members' frames, and leaves their explosion frames and their documents as they are.
    void transform(const Matrix4x4& matrix) const override;
};

} // namespace ovarin
