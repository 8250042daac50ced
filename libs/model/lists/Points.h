#pragma once

#include "libs/model/lists/ValueLists.h"
#include "libs/model/lists/metaObjKeyContainerC.h"
#include "libs/model/math/Matrix3x3.h"
#include "libs/model/math/Matrix4x4.h"

// Points and matrices are lists of numbers. One of the wrong length reads as the origin or as the identity, and clears
// `ok`.

namespace ovarin {

class metaObjPoint2dC : public metaObjListValContainerT<double> {
public:
    using metaObjListValContainerT::metaObjListValContainerT;

    vectorC2d get(bool* ok = nullptr) const;
    void set(vectorC2d point) const;
};

class metaObjPoint3dC : public metaObjListValContainerT<double> {
public:
    using metaObjListValContainerT::metaObjListValContainerT;

    vectorC3d get(bool* ok = nullptr) const;
    void set(vectorC3d point) const;
};

class metaObjMatrix4x4C : public metaObjListValContainerT<double> {
public:
    using metaObjListValContainerT::metaObjListValContainerT;

    Matrix4x4 get(bool* ok = nullptr) const;
    void set(const Matrix4x4& matrix) const { setValues(matrix); }
};

class mObjPoint2dC : public metaObjPoint2dC {
public:
    using metaObjPoint2dC::metaObjPoint2dC;
    static constexpr NodeKey classKey() { return u"POINT"; }

    void transform(const Matrix3x3& matrix) const { set(transformPoint(get(), matrix)); }
};

class mObjPoint3dC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"POINT3D"; }

    void transform(const Matrix4x4& matrix) const { set(transformPoint(get(), matrix)); }
};

class mObjVec3dC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"VEC3D"; }
};

class mObjMatrix4x4C : public metaObjMatrix4x4C {
public:
    using metaObjMatrix4x4C::metaObjMatrix4x4C;
    static constexpr NodeKey classKey() { return u"MAT"; }
};

/// The "POINT" children of a node. Scaling and transforming take every child for a point, whatever its key.
class metaObjListPoint2dContainerC : public metaObjKeyContainerTemplateC<mObjPoint2dC> {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;

    /// Appends empty points until there is one at `index`.
    mObjPoint2dC getPointAt(std::int32_t index) const;

    mObjPoint2dC appendPoint() const { return add(); }
    mObjPoint2dC appendPoint(vectorC2d point) const;

    void scaleAll(double factor) const;
    void transformAll(const Matrix3x3& matrix) const;
};

/// The "POINT3D" children of a node. Scaling and transforming take every child for a point, whatever its key.
class metaObjListPoint3dContainerC : public metaObjKeyContainerTemplateC<mObjPoint3dC> {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;

    void scaleAll(double factor) const;
    void transformAll(const Matrix4x4& matrix) const;
};

class mObjPoints3dC : public metaObjListPoint3dContainerC {
public:
    using metaObjListPoint3dContainerC::metaObjListPoint3dContainerC;
    static constexpr NodeKey classKey() { return u"POINTS3D"; }
};

} // namespace ovarin
