/*
 * Gives each kind of annotation its own answer to scaling and transforming. Faces, edges and
 * points work on one stored point through helpers of the base class, and a face transforms its
 * direction as well. A thread leaves that point alone and passes both operations through its
 * container to the specification.
 */
#pragma once

#include "libs/model3d/annotations/ThreadSpecifications.h"

namespace ovarin {

/// A marking of a thread, a face, an edge or a point. Annotations are carried along with their part, not interpreted.
class m3dAnnotationC : public m3dGeomOpBaseC {
public:
    using m3dGeomOpBaseC::m3dGeomOpBaseC;

    mObjPoint3dC getPointObj() const { return child<mObjPoint3dC>(); }

protected:
    // Named apart from scale and transform on purpose of dispatch: if the base class overrode
    // those two, a plain m3dAnnotationC handle would no longer go by key to the class of its node.
    bool scalePoint(double factor) const;
    bool transformPoint(const Matrix4x4& matrix) const;
};

class m3dAnnotationFaceC : public m3dAnnotationC {
public:
    using m3dAnnotationC::m3dAnnotationC;
    static constexpr NodeKey classKey() { return u"ANNOTATIONFACE"; }

    mObjVec3dC getVectorObj() const { return child<mObjVec3dC>(); }

    // The vector is a direction and has no size to scale, so the point alone is multiplied.
    bool scale(double factor) const override { return scalePoint(factor); }
    bool transform(const Matrix4x4& matrix) const override;
};

class m3dAnnotationEdgeC : public m3dAnnotationC {
public:
    using m3dAnnotationC::m3dAnnotationC;
    static constexpr NodeKey classKey() { return u"ANNOTATIONEDGE"; }

    bool scale(double factor) const override { return scalePoint(factor); }
    bool transform(const Matrix4x4& matrix) const override { return transformPoint(matrix); }
};

class m3dAnnotationPointC : public m3dAnnotationC {
public:
    using m3dAnnotationC::m3dAnnotationC;
    static constexpr NodeKey classKey() { return u"ANNOTATIONPOINT"; }

    bool scale(double factor) const override { return scalePoint(factor); }
    bool transform(const Matrix4x4& matrix) const override { return transformPoint(matrix); }
};

class m3dAnnotationThreadC : public m3dAnnotationC {
public:
    using m3dAnnotationC::m3dAnnotationC;
    static constexpr NodeKey classKey() { return u"ANNOTATIONTHREAD"; }

    auto getSpecificationContainer() const { return child<m3dAnnotationThreadSpecificationContainerC>(); }
    auto getSpecification() const { return getSpecificationContainer().getSpecification(); }

    // The specification comes back as the common class, whose override runs directly, so
    // cylindrical and conic threads are treated alike.
    bool scale(double factor) const override { return getSpecification().scale(factor); }
    bool transform(const Matrix4x4& matrix) const override { return getSpecification().transform(matrix); }
};

} // namespace ovarin
