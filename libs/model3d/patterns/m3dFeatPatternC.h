#pragma once

#include "libs/model3d/features/m3dSketchC.h"

namespace ovarin {

class m3dDocumentC;
class m3dPartC;
class m3dPatternExpansionS;

/// Which feature a pattern repeats, and the point of it that is put on each point of the pattern.
class m3dFeatPatternBaseFeatC : public m3dGeomOpBaseC {
public:
    using m3dGeomOpBaseC::m3dGeomOpBaseC;
    static constexpr NodeKey classKey() { return u"FPBASEFEAT"; }

    mzComStringC getName() const { return child<metaObjStrC>(u"NAME").get(); }
    void setName(const mzComStringC& name) const { child<metaObjStrC>(u"NAME").set(name); }

    mObjPoint3dC getPointObj() const { return child<mObjPoint3dC>(); }
    void setPoint(vectorC3d point) const { getPointObj().set(point); }

    bool scale(double factor) const override;
    bool transform(const Matrix4x4& matrix) const override;
};

class m3dFeatPatternSketchPointsC : public metaObjListPoint2dContainerC {
public:
    using metaObjListPoint2dContainerC::metaObjListPoint2dContainerC;
    static constexpr NodeKey classKey() { return u"FPSKETCHPOINTS"; }
};

class m3dFeatPatternRotCenterPointC : public metaObjPoint2dC {
public:
    using metaObjPoint2dC::metaObjPoint2dC;
    static constexpr NodeKey classKey() { return u"FPSKETCHROTCP"; }
};

/// Where the copies go: one to each point. With a rotation centre, each also turns as its point lies about the centre.
class m3dFeatPatternSketchC : public m3dSketchBaseC {
public:
    using m3dSketchBaseC::m3dSketchBaseC;
    static constexpr NodeKey classKey() { return u"FPSKETCH"; }

    m3dFeatPatternSketchPointsC getPoints() const { return child<m3dFeatPatternSketchPointsC>(); }

    bool hasRotationCentre() const { return hasChild(m3dFeatPatternRotCenterPointC::classKey()); }
    m3dFeatPatternRotCenterPointC getRotationCentre() const { return child<m3dFeatPatternRotCenterPointC>(); }

    bool scale(double factor) const override;
    bool transform(const Matrix4x4& matrix) const override;
};

/// Repeats a body, a sweep or a drilling of its own list.
class m3dFeatPatternC : public m3dFeatGenC {
public:
    using m3dFeatGenC::m3dFeatGenC;
    static constexpr NodeKey classKey() { return u"FEATPATTERN"; }

    m3dFeatPatternBaseFeatC getBaseFeatureRef() const { return child<m3dFeatPatternBaseFeatC>(); }
    m3dFeatPatternSketchC getPatternSketch() const { return child<m3dFeatPatternSketchC>(); }

    /// No node when the name does not resolve.
    m3dFeatGenC getBaseFeature() const;

    /// The profile of a body, or the first sketch of a sweep; no node for any other base.
    m3dSketchC getBaseSketch() const;

    /// The motion that takes the base feature to its copy at a point of the pattern sketch. It does not turn when the
    /// base point or the target lies on the rotation centre.
    Matrix4x4 computePlacement(vectorC2d target) const;

    /// Fills the expansion with the explicit items; `part` supplies the cosmetic sketches and `siblings` the names of
    /// the pattern's list. False when the base is no body, sweep or drilling, or the copies would pass the `CopyLimit`.
    bool expandInto(const m3dPartC& part, const FeatureIndex& siblings, m3dPatternExpansionS& expansion) const;

    bool scale(double factor) const override;
    bool transform(const Matrix4x4& matrix) const override;

    /// The axes of the copies, from the last point to the first.
    std::int32_t appendAxes(m3dFeatureAxisListT& axes, const FeatureIndex& siblings) const override;

    /// Needs a list directly below a part. Detail levels that left out the pattern then leave out its items. A
    /// `PatternListExpansion` expands many patterns of a list at less cost.
    bool expand() override;

    bool getReferencedFeatures(FeatureNames& names) const override;
    std::int32_t renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const override;
};

inline bool isFeaturePatternNode(metaTreePtrT node)
{
    return node.isKind(m3dFeatPatternC::classKey());
}

/// Expands the patterns of every part of the document, from first to last, and returns how many gave way.
std::int32_t expandPatternsOfDocument(const m3dDocumentC& document);

} // namespace ovarin
