#pragma once

#include "libs/model3d/core/m3dGeomOpBaseC.h"

namespace ovarin {

/// Points around a document. They move one by one, so the box need not stay along the axes.
class m3dBoundingBoxC : public m3dGeomOpBaseC {
public:
    using m3dGeomOpBaseC::m3dGeomOpBaseC;
    static constexpr NodeKey classKey() { return u"BBOX3D"; }

    mObjPoints3dC getPoints() const { return child<mObjPoints3dC>(); }

    bool scale(double factor) const override
    {
        getPoints().scaleAll(factor);
        return true;
    }

    bool transform(const Matrix4x4& matrix) const override
    {
        existingChild<mObjPoints3dC>().transformAll(matrix);
        return true;
    }
};

} // namespace ovarin
