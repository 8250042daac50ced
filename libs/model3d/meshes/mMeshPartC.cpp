/*
 * Moves a mesh part's points, normals and box by a matrix, and treats a change of unit as a
 * uniform scaling.
 */
#include "libs/model3d/meshes/mMeshPartC.h"

namespace ovarin {

void mMeshPartC::setUnitBase(double unitBase, bool /*flag*/) const
{
    if (unitBase == 0.0)
        return;
    const mMeshPartPrefsC preferences = getPreferences();
    const double present = preferences.getEffectiveUnitBase();
    if (present == unitBase)
        return;

    // From base 1 to 0.5 the points grow by 2, while `transform` brings the normals back to length
    // 1.
    transform(Matrix4x4::scaling(present / unitBase));
    preferences.setUnitBase(unitBase);
}

void mMeshPartC::transform(const Matrix4x4& matrix) const
{
    getPoints().transformAll(matrix);
    for (const metaObjPoint3dC& normal : getNormals().children<metaObjPoint3dC>())
        normal.set(normalized(transformDirection(normal.get(), matrix)));
    getSize().transform(matrix);
}

} // namespace ovarin
