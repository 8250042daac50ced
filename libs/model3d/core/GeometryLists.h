#pragma once

#include "libs/model3d/core/m3dGeomOpBaseC.h"

namespace ovarin {

/// A list whose items may have any key. It scales and transforms every one of them.
///
/// `Base` is for a family of lists with a common class of its own.
template <class Item, class Base = metaObjListObjectCommonBaseTemplateC<Item>>
class GeometryList : public Base, public virtual m3dGeomOpBaseC {
public:
    using Base::Base;

    bool scale(double factor) const override
    {
        scaleChildrenByKey(*this, factor);
        return true;
    }

    bool transform(const Matrix4x4& matrix) const override
    {
        transformChildrenByKey(*this, matrix);
        return true;
    }
};

/// A list of the children that carry the key of `Item`. It scales and transforms only those.
template <class Item>
class KeyedGeometryList : public metaObjKeyContainerTemplateC<Item>, public m3dGeomOpBaseC {
public:
    using metaObjKeyContainerTemplateC<Item>::metaObjKeyContainerTemplateC;

    bool scale(double factor) const override
    {
        scaleChildrenByKey(*this, factor, Item::classKey());
        return true;
    }

    bool transform(const Matrix4x4& matrix) const override
    {
        transformChildrenByKey(*this, matrix, Item::classKey());
        return true;
    }
};

} // namespace ovarin
