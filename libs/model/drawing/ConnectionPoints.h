#pragma once

#include "libs/model/drawing/m2dBaseObjC.h"
#include "libs/model/lists/Points.h"

namespace ovarin {

/// The point by which a figure is placed.
class m2dInsertPointC : public m2dBaseObjC {
public:
    using m2dBaseObjC::m2dBaseObjC;
    static constexpr NodeKey classKey() { return u"INSERTPOINT"; }

    mObjPoint2dC getPointObj() const { return child<mObjPoint2dC>(); }

    void scale(double factor) const { getPointObj().scale(factor); }
};

/// A point at which other parts attach. Even in a figure it has three coordinates.
class m2dConnPointC : public m2dBaseObjC {
public:
    using m2dBaseObjC::m2dBaseObjC;
    static constexpr NodeKey classKey() { return u"CONNPOINT2D"; }

    mObjPoint3dC getPoint3dObject() const { return child<mObjPoint3dC>(); }
    vectorC3d getPoint3d() const { return getPoint3dObject().get(); }

    bool scale(double factor) const;
};

class m2dConnectionsC : public metaObjKeyContainerTemplateC<m2dConnPointC>, public m2dBaseObjC {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;
    static constexpr NodeKey classKey() { return u"CONNPOINTS2D"; }

    m2dConnPointC getConnPoint(std::int32_t index) const { return getAt(index); }

    bool scale(double factor) const;
};

} // namespace ovarin
