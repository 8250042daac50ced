#pragma once

#include "libs/model3d/core/GeometryLists.h"
#include "libs/model3d/sketches/m3dSketchBaseC.h"

namespace ovarin {

/// Lines that are drawn on a part without shaping it.
class m3dCosSketchC : public m3dSketchBaseC {
public:
    using m3dSketchBaseC::m3dSketchBaseC;
    static constexpr NodeKey classKey() { return u"COSSKETCH"; }

    /// The name of the cosmetic sketch that belongs to a sketch feature.
    static mzComStringC nameFor(const mzComStringC& sketchName) { return sketchName + "_COSMETIC"; }

    mzComStringC getName() const { return child<metaObjStrC>(u"NAME").get(); }
    m3dCosShapesC getCosShapes() const { return child<m3dCosShapesC>(); }

    /// The frame in which the sketch shows to a viewer who looks along `direction`, a vector of length 1. That is its
    /// own if it faces the viewer, or else its own turned about the centre line, if that lies across the view.
    std::optional<Matrix4x4> getFrameInView(vectorC3d direction) const;

    bool scale(double factor) const override;
    bool transform(const Matrix4x4& matrix) const override;
};

/// A copy of a cosmetic sketch that a document hands out for a view.
class m3dCosSketchRetC : public m3dCosSketchC {
public:
    using m3dCosSketchC::m3dCosSketchC;

    /// The document number of the part that the sketch came from.
    void setOwnerPartNr(std::int32_t number) const { child<metaObjIntC>(u"COSSKETCHOWNERPARTNR").set(number); }
};

class m3dCosmeticDrawsC : public KeyedGeometryList<m3dCosSketchC> {
public:
    using KeyedGeometryList::KeyedGeometryList;
    static constexpr NodeKey classKey() { return u"COSDRAW"; }

    m3dCosSketchC getCosSketchAt(std::int32_t index) const { return getAt(index); }

    /// The first with exactly that name; no node when there is none.
    m3dCosSketchC findByName(const mzComStringC& name) const;
};

} // namespace ovarin
