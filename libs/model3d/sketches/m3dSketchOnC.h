#pragma once

#include "libs/model3d/core/m3dGeomOpBaseC.h"

namespace ovarin {

/// The name of a work plane.
class m3dSketchOnPlaneParamC : public metaObjStrC {
public:
    using metaObjStrC::metaObjStrC;
    static constexpr NodeKey classKey() { return u"PLANE"; }
};

/// A face of the named feature, told by a point and a direction.
class m3dSketchOnFaceParamC : public m3dBaseObjC {
public:
    using m3dBaseObjC::m3dBaseObjC;
    static constexpr NodeKey classKey() { return u"FACE"; }

    mzComStringC getName() const { return child<metaObjStrC>(u"NAME").get(); }
    void setName(const mzComStringC& name) const { child<metaObjStrC>(u"NAME").set(name); }

    mObjPoint3dC getPoint3dObject() const { return child<mObjPoint3dC>(); }
    mObjVec3dC getVec3dObject() const { return child<mObjVec3dC>(); }
    vectorC3d getPoint3d() const { return getPoint3dObject().get(); }
    vectorC3d getVec3d() const { return getVec3dObject().get(); }
};

/// What a sketch lies on: a work plane or a face. Where both are given, the plane counts.
class m3dSketchOnC : public m3dGeomOpBaseC {
public:
    using m3dGeomOpBaseC::m3dGeomOpBaseC;
    static constexpr NodeKey classKey() { return u"SKETCHON"; }

    bool hasPlane() const { return hasChild(m3dSketchOnPlaneParamC::classKey()); }
    bool hasFace() const { return hasChild(m3dSketchOnFaceParamC::classKey()); }
    m3dSketchOnPlaneParamC getPlaneParam() const { return child<m3dSketchOnPlaneParamC>(); }
    m3dSketchOnFaceParamC getFaceParam() const { return child<m3dSketchOnFaceParamC>(); }

    mzComStringC getPlaneName() const { return existingChild<m3dSketchOnPlaneParamC>().get(); }

    /// Drops the face, if there is one.
    void setPlane(const mzComStringC& name) const;

    /// 1 when the plane had the old name, else 0. A face is never renamed.
    std::int32_t renamePlaneReference(const mzComStringC& oldName, const mzComStringC& newName) const;

    bool scale(double factor) const override;
    bool transform(const Matrix4x4& matrix) const override;
};

} // namespace ovarin
