/*
 * Converts an assembly to another unit base and moves it by way of its members' frames.
 */
#include "libs/model3d/meshes/mMeshAsmC.h"

#include "libs/model3d/core/m3dGeomOpBaseC.h"
#include "libs/model3d/meshes/mMeshPartC.h"

namespace ovarin {

mMeshDocC mMeshMemberC::getDocument() const
{
    const metaTreePtrT assembly = findChild(mMeshAsmC::classKey());
    return mMeshDocC(assembly ? assembly : findChild(mMeshPartC::classKey()));
}

void mMeshAsmC::setUnitBase(double unitBase, bool flag) const
{
    if (unitBase == 0.0)
        return;

    const mMeshAsmPrefsC preferences = getPreferences();
    const double present = preferences.getEffectiveUnitBase();
    // Going from base 1 to 0.5 gives 2: a translation of 3 becomes 6, the same length in units
    // half as large.
    const double factor = present / unitBase;
    for (const mMeshMemberC& member : getMembers()) {
        if (present != unitBase) {
            scaleMatrixTranslation(member.getMatrixObj(), factor);
            scaleMatrixTranslation(member.getExplosionMatrixObj(), factor);
        }
        // Called even when the assembly already has the new base, since a member's document may
        // still have another.
        member.getDocument().setUnitBase(unitBase, flag);
    }
    getSize().transform(Matrix4x4::scaling(factor));
    preferences.setUnitBase(unitBase);
}

void mMeshAsmC::transform(const Matrix4x4& matrix) const
{
    getSize().transform(matrix);
    for (const mMeshMemberC& member : getMembers()) {
        const mObjMatrix4x4C frame = member.getMatrixObj();
        // The order matters: the motion stands to the right of the frame, as it does in
        // PatternCopier.
        frame.set(frame.get() * matrix);
    }
}

} // namespace ovarin
