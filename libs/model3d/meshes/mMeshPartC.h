/*
 * Declares the nodes of a mesh part: its points, normals and preferences are children with keys of
 * their own, reached through the part. Points and normals are two separate lists, so code that
 * adds or removes a point has to do the same to the normals.
 */
#pragma once

#include "libs/model3d/meshes/mMeshDocC.h"

namespace ovarin {

class mMeshPartPrefsC : public mMeshPrefsC {
public:
    using mMeshPrefsC::mMeshPrefsC;
    static constexpr NodeKey classKey() { return u"MESHPARTPREFS"; }
};

class mMeshPartPointsC : public metaObjListPoint3dContainerC {
public:
    using metaObjListPoint3dContainerC::metaObjListPoint3dContainerC;
    static constexpr NodeKey classKey() { return u"MESH3DPKS"; }
};

/// One for each point.
class mMeshPartNormalsC : public metaObjListPoint3dContainerC {
public:
    using metaObjListPoint3dContainerC::metaObjListPoint3dContainerC;
    static constexpr NodeKey classKey() { return u"MESH3DNORS"; }
};

class mMeshPartC : public mMeshDocC {
public:
    using mMeshDocC::mMeshDocC;
    static constexpr NodeKey classKey() { return u"MESHPART"; }

    mMeshPartPointsC getPoints() const { return child<mMeshPartPointsC>(); }
    mMeshPartNormalsC getNormals() const { return child<mMeshPartNormalsC>(); }
    mMeshPartPrefsC getPreferences() const { return child<mMeshPartPrefsC>(); }

    // Works through `transform`, so whatever is changed there also takes effect when units are
    // converted. The flag is not read.
    void setUnitBase(double unitBase, bool flag) const override;

    /// Normals turn like any direction and come out with length 1, or 0 when they have no direction.
    void transform(const Matrix4x4& matrix) const override;
};

} // namespace ovarin
