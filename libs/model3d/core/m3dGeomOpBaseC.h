#pragma once

#include "libs/model3d/core/m3dBaseObjC.h"

namespace ovarin {

/// Anything in a 3D document that has a size or a position. Its two operations are dispatched by key; they change
/// nothing and answer false on a node of no known kind.
class m3dGeomOpBaseC : public m3dBaseObjC {
public:
    using m3dBaseObjC::m3dBaseObjC;

    /// Multiplies lengths and positions. Angles and directions stay.
    virtual bool scale(double factor) const;

    /// Moves, turns or mirrors. Lengths stay, so this is no way to scale.
    virtual bool transform(const Matrix4x4& matrix) const;

    /// The frame of a placed object; the identity unless it is 16 numbers.
    mObjMatrix4x4C getMatrixObj() const { return child<mObjMatrix4x4C>(); }
    Matrix4x4 getMatrix() const { return getMatrixObj().get(); }
    void setMatrix(const Matrix4x4& matrix) const { getMatrixObj().set(matrix); }
};

/// Multiplies the origin of a stored frame, and leaves its axes.
void scaleMatrixTranslation(const metaObjMatrix4x4C& stored, double factor);

/// These treat each child with the key as its own class would; an empty key stands for all children.
void scaleChildrenByKey(const metaObjectC& container, double factor, NodeKey key = {});
void transformChildrenByKey(const metaObjectC& container, const Matrix4x4& matrix, NodeKey key = {});

} // namespace ovarin
