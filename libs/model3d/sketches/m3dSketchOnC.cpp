#include "libs/model3d/sketches/m3dSketchOnC.h"

namespace ovarin {

void m3dSketchOnC::setPlane(const mzComStringC& name) const
{
    removeChild(m3dSketchOnFaceParamC::classKey());
    getPlaneParam().set(name);
}

std::int32_t m3dSketchOnC::renamePlaneReference(const mzComStringC& oldName, const mzComStringC& newName) const
{
    if (!hasPlane() || getPlaneName() != oldName)
        return 0;
    setPlane(newName);
    return 1;
}

bool m3dSketchOnC::scale(double factor) const
{
    existingChild<m3dSketchOnFaceParamC>().getPoint3dObject().scale(factor);
    return true;
}

bool m3dSketchOnC::transform(const Matrix4x4& matrix) const
{
    const auto face = existingChild<m3dSketchOnFaceParamC>();
    face.getPoint3dObject().transform(matrix);
    face.getVec3dObject().set(transformDirection(face.getVec3d(), matrix));
    return true;
}

} // namespace ovarin
