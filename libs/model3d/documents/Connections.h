#pragma once

#include "libs/model3d/core/GeometryLists.h"

namespace ovarin {

/// A frame at which another part can be attached. It stays right-handed under a mirroring.
class m3dConnPointC : public m3dGeomOpBaseC {
public:
    using m3dGeomOpBaseC::m3dGeomOpBaseC;
    static constexpr NodeKey classKey() { return u"CONNPOINT"; }

    bool scale(double factor) const override
    {
        scaleMatrixTranslation(getMatrixObj(), factor);
        return true;
    }

    bool transform(const Matrix4x4& matrix) const override
    {
        setMatrix(rightHanded(getMatrix() * matrix));
        return true;
    }
};

class m3dConnectionsC : public KeyedGeometryList<m3dConnPointC> {
public:
    using KeyedGeometryList::KeyedGeometryList;
    static constexpr NodeKey classKey() { return u"CONNECT"; }
};

} // namespace ovarin
