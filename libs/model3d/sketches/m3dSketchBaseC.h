#pragma once

#include "libs/model3d/sketches/SketchShapes.h"
#include "libs/model3d/sketches/m3dSketchOnC.h"

namespace ovarin {

/// Where the point of a sketch with that frame lies in space.
constexpr vectorC3d placePoint(vectorC2d point, const Matrix4x4& frame)
{
    return transformPoint(vectorC3d{point.x, point.y, 0.0}, frame);
}

/// A plane drawing that its frame places in space.
///
/// The frame stays right-handed. A mirroring reverses its Y axis and negates every y of the drawing, so that each
/// point still lands where the matrix takes it.
class m3dSketchBaseC : public virtual m3dGeomOpBaseC {
public:
    using m3dGeomOpBaseC::m3dGeomOpBaseC;

    m3dSketchOnC getSketchOn() const { return child<m3dSketchOnC>(); }
    m3dCenterLineC getCenterLine() const { return child<m3dCenterLineC>(); }

    /// Both answer false, with the points untouched, when there is no centre line.
    bool getCenterLinePoints(vectorC2d& start, vectorC2d& end) const;
    bool getCenterLine3d(vectorC3d& start, vectorC3d& end) const;

    bool scale(double factor) const override;

    /// Leaves what the sketch lies on as it is.
    bool transform(const Matrix4x4& matrix) const override;

protected:
    static constexpr Matrix3x3 kNegateY{{1, 0, 0, 0, -1, 0, 0, 0, 1}};

    /// Transforms the frame and the centre line. True when the caller must apply `kNegateY` to the rest of the drawing.
    bool transformFrame(const Matrix4x4& matrix) const;
};

} // namespace ovarin
