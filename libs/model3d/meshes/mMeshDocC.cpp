/*
 * Moves the two corners of a mesh's box, and sends a document's unit changes and transformations
 * to the class that its node key names.
 */
#include "libs/model3d/meshes/mMeshDocC.h"

#include "libs/model/core/KeyDispatch.h"

namespace ovarin {

void mMeshSizeC::transform(const Matrix4x4& matrix) const
{
    getMinPk().as<mObjPoint3dC>().transform(matrix);
    getMaxPk().as<mObjPoint3dC>().transform(matrix);
}

void mMeshDocC::setUnitBase(double unitBase, bool flag) const
{
    dispatch(*this, &mMeshDocC::setUnitBase, unitBase, flag);
}

void mMeshDocC::transform(const Matrix4x4& matrix) const
{
    dispatch(*this, &mMeshDocC::transform, matrix);
}

} // namespace ovarin
