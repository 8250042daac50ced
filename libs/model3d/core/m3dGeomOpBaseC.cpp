/*
 * Sends scaling and transforming from a node to the class registered for its key, and from a
 * container to its children. The children are walked as plain base handles, so each call passes
 * through the dispatch and ends in the override of the child's own class.
 */
#include "libs/model3d/core/m3dGeomOpBaseC.h"

#include "libs/model/core/KeyDispatch.h"

namespace ovarin {
namespace {

SiblingRange<m3dGeomOpBaseC> childrenByKey(const metaObjectC& container, NodeKey key)
{
    return key.empty() ? container.children<m3dGeomOpBaseC>() : container.children<m3dGeomOpBaseC>(key);
}

} // namespace

bool m3dGeomOpBaseC::scale(double factor) const
{
    return dispatch(*this, &m3dGeomOpBaseC::scale, factor).value_or(false);
}

bool m3dGeomOpBaseC::transform(const Matrix4x4& matrix) const
{
    return dispatch(*this, &m3dGeomOpBaseC::transform, matrix).value_or(false);
}

void scaleMatrixTranslation(const metaObjMatrix4x4C& stored, double factor)
{
    Matrix4x4 frame = stored.get();
    // An origin of (1, 2, 3) and a factor of 2 give (2, 4, 6).
    frame.setOrigin(frame.origin() * factor);
    stored.set(frame);
}

void scaleChildrenByKey(const metaObjectC& container, double factor, NodeKey key)
{
    for (const m3dGeomOpBaseC& item : childrenByKey(container, key))
        item.scale(factor);
}

void transformChildrenByKey(const metaObjectC& container, const Matrix4x4& matrix, NodeKey key)
{
    for (const m3dGeomOpBaseC& item : childrenByKey(container, key))
        item.transform(matrix);
}

} // namespace ovarin
