#pragma once

#include "libs/model/document/mDocumentC.h"
#include "libs/model/lists/Points.h"

namespace ovarin {

/// The root of the classes of mesh documents.
class mMesh3dBaseC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;
};

class mMeshPrefsC : public mMesh3dBaseC, public mDocumentPrefsC {
public:
    using mMesh3dBaseC::mMesh3dBaseC;
};

class mMeshSizeMinPkC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"MINPK"; }
};

class mMeshSizeMaxPkC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"MAXPK"; }
};

/// Two opposite corners of the box around a mesh.
class mMeshSizeC : public mMesh3dBaseC {
public:
    using mMesh3dBaseC::mMesh3dBaseC;
    static constexpr NodeKey classKey() { return u"MESHSIZE"; }

    mMeshSizeMinPkC getMinPk() const { return child<mMeshSizeMinPkC>(); }
    mMeshSizeMaxPkC getMaxPk() const { return child<mMeshSizeMaxPkC>(); }

    /// Moves both as points, and does not sort them afterwards.
    void transform(const Matrix4x4& matrix) const;
};

/// A part that is told by points on its surface, or an assembly of such. Its operations are dispatched by key, do
/// nothing on a node that is neither, and take linear time.
class mMeshDocC : public mMesh3dBaseC, public mDocumentC {
public:
    using mMesh3dBaseC::mMesh3dBaseC;

    mMeshSizeC getSize() const { return child<mMeshSizeC>(); }

    /// Rescales the document to a new unit base; one of 0 is ignored. Members always convert themselves, each from its
    /// own unit: the flag is handed on to them and decides nothing.
    virtual void setUnitBase(double unitBase, bool flag) const;

    virtual void transform(const Matrix4x4& matrix) const;
};

} // namespace ovarin
