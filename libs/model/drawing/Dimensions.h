#pragma once

#include "libs/model/drawing/m2dBaseObjC.h"
#include "libs/model/shapes/mBaseShapes2dC.h"

namespace ovarin {

/// A point that a dimension measures from.
class m2dDimRefC : public m2dBaseObjC {
public:
    using m2dBaseObjC::m2dBaseObjC;
    static constexpr NodeKey classKey() { return u"DIMREF"; }

    mObjPoint2dC getPointObj() const { return child<mObjPoint2dC>(); }
    vectorC2d getPoint() const { return getPointObj().get(); }

    /// The radius about the point, on the first reference of a radial or a diameter dimension. Ask `hasDimRad` first:
    /// reading creates the field.
    double getDimRad(bool* ok = nullptr) const { return child<metaObjDoubleC>(kDimRad).get(ok); }
    bool hasDimRad() const { return hasChild(kDimRad); }

    /// Scales the point, and the radius if there is one.
    void scale(double factor) const;

private:
    static constexpr NodeKey kDimRad = u"DIMRAD";
};

class m2dDimRefsC : public metaObjKeyContainerTemplateC<m2dDimRefC>, public m2dBaseObjC {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;
    static constexpr NodeKey classKey() { return u"DIMREFS"; }
};

/// A dimension of any kind: a point of its own, which places it, and the references that it measures.
class m2dDimBaseC : public m2dBaseObjC {
public:
    using m2dBaseObjC::m2dBaseObjC;

    mObjPoint2dC getPointObj() const { return child<mObjPoint2dC>(); }
    vectorC2d getPoint() const { return getPointObj().get(); }
    m2dDimRefsC getDimRefs() const { return child<m2dDimRefsC>(); }

    /// Moves the points. Radii, angles and alignments stay as they are.
    virtual bool transform(const Matrix3x3& matrix) const;
    virtual bool scale(double factor) const;
};

/// The direction in which an orthogonal dimension measures. A document may hold other values.
enum class DimAlign : std::int32_t { vertical, horizontal, aligned };

/// Measures between two references.
class m2dDimOrthoC : public m2dDimBaseC {
public:
    using m2dDimBaseC::m2dDimBaseC;
    static constexpr NodeKey classKey() { return u"DIMO"; }

    DimAlign getAlign(bool* ok = nullptr) const { return DimAlign{child<metaObjIntC>(u"ALIGN").get(ok)}; }
};

/// Measures across the circle that its one reference describes.
class m2dDimDiameterC : public m2dDimBaseC {
public:
    using m2dDimBaseC::m2dDimBaseC;
    static constexpr NodeKey classKey() { return u"DIMD"; }

    /// The direction of the measured diameter, in degrees.
    double getDiaAngle(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"DIAANGLE").get(ok); }
};

/// Measures the radius of the circle that its one reference describes.
class m2dDimRadialC : public m2dDimBaseC {
public:
    using m2dDimBaseC::m2dDimBaseC;
    static constexpr NodeKey classKey() { return u"DIMR"; }
};

/// Measures the angle between two lines, which four references give.
class m2dDimAngleC : public m2dDimBaseC {
public:
    using m2dDimBaseC::m2dDimBaseC;
    static constexpr NodeKey classKey() { return u"DIMA"; }
    static bool isKindOf(metaTreePtrT node) { return node.isKind(classKey()); }
};

/// Measures from the line through the first two references to the third.
class m2dDimDistC : public m2dDimBaseC {
public:
    using m2dDimBaseC::m2dDimBaseC;
    static constexpr NodeKey classKey() { return u"DIMDIST"; }
};

/// Dimensions of all kinds; the key of each tells which.
class m2dDimsC : public m2dBaseObjC, public metaObjListObjectCommonBaseTemplateC<m2dDimBaseC> {
public:
    using m2dBaseObjC::m2dBaseObjC;
    static constexpr NodeKey classKey() { return u"DIMS"; }

    bool scaleAll(double factor) const;
};

/// Dimensions that the catalogue has already broken up into shapes.
class m2dExplodedDimsC : public mBaseShapes2dC, public m2dBaseObjC {
public:
    using mBaseShapes2dC::mBaseShapes2dC;
    static constexpr NodeKey classKey() { return u"EXPLDIMS"; }
};

} // namespace ovarin
