#pragma once

#include "libs/model3d/features/m3dSketchC.h"

namespace ovarin {

/// To which side of its sketch a body extends.
enum class BodyDirection {
    alongNormal,
    againstNormal,
    bothSides, ///< by its full extent to each
};

/// The extent of a body and two flags for its direction: (PARAM 10 0 1). A list of another length reads as zeros.
class m3dFeatParamFieldC : public metaObjListValContainerT<double> {
public:
    using metaObjListValContainerT::metaObjListValContainerT;
    static constexpr NodeKey classKey() { return u"PARAM"; }

    std::array<double, 3> getValues() const;
    void setExtent(double extent) const;
    BodyDirection getDirection() const;
    void setDirection(BodyDirection direction) const;
};

/// A solid that arises from extruding or revolving a profile sketch, which is a feature of its own.
class m3dFeatBodyC : public m3dFeatGenC {
public:
    using m3dFeatGenC::m3dFeatGenC;

    /// These create nothing.
    bool isExtrude() const { return existingChild<metaObjKeyC>(u"TYP").get() == kExtrude; }
    bool isRotate() const { return existingChild<metaObjKeyC>(u"TYP").get() == kRotate; }

    /// The name of the profile sketch.
    mzComStringC getUsedName(bool* ok = nullptr) const { return child<metaObjStrC>(u"USED").get(ok); }
    void setUsedName(const mzComStringC& name) const { child<metaObjStrC>(u"USED").set(name); }

    /// The feature with that name, whatever its kind.
    m3dSketchC findProfileSketchIn(const m3dFeatureBaseCollectionC& list) const;
    m3dSketchC getProfileSketch() const;

    m3dFeatParamFieldC getParamField() const { return child<m3dFeatParamFieldC>(); }

    /// The depth of an extrusion, or the degrees of a revolution.
    metaObjDoubleNodeC getExtentNode() const { return metaObjDoubleNodeC(getParamField().childAt(0)); }
    void setExtent(double extent) const { getParamField().setExtent(extent); }

    BodyDirection getDirection() const { return getParamField().getDirection(); }
    void setDirection(BodyDirection direction) const { getParamField().setDirection(direction); }

    /// Makes a two-sided body one-sided; see `BodyNormalizer`.
    bool normalize() const;

    bool scale(double factor) const override;
    std::int32_t appendAxes(m3dFeatureAxisListT& axes, const FeatureIndex& siblings) const override;
    bool getReferencedFeatures(FeatureNames& names) const override;
    std::int32_t renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const override;

private:
    static constexpr const char* kExtrude = "EXTRUDE";
    static constexpr const char* kRotate = "ROTATE";
};

class m3dFeatBaseC : public m3dFeatBodyC {
public:
    using m3dFeatBodyC::m3dFeatBodyC;
    static constexpr NodeKey classKey() { return u"BASE"; }

    BodyKind getBodyKind() const override { return BodyKind::additive; }
};

class m3dFeatCutC : public m3dFeatBodyC {
public:
    using m3dFeatBodyC::m3dFeatBodyC;
    static constexpr NodeKey classKey() { return u"CUT"; }

    BodyKind getBodyKind() const override { return BodyKind::subtractive; }
};

/// A body of either key that runs along the normal of its sketch.
class m3dFeatExtrudeC : public m3dFeatBodyC {
public:
    using m3dFeatBodyC::m3dFeatBodyC;

    double getDraftAngle(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"EXTDFTANGLE").get(ok); }
    bool isDrafted() const { return getDraftAngle() != 0.0; }

    /// One axis for each loop that is a single circle, except for the outer loop of a cut with several.
    void appendCircleAxes(m3dFeatureAxisListT& axes, const m3dSketchC& profile) const;
};

/// A body of either key that turns about the centre line of its sketch.
class m3dFeatRotateC : public m3dFeatBodyC {
public:
    using m3dFeatBodyC::m3dFeatBodyC;

    /// The stretch of the centre line beside the profile. None for a ball, and without a profile or a centre line.
    static std::optional<m3dFeatureAxisS> getAxis(const m3dSketchC& profile);
};

} // namespace ovarin
