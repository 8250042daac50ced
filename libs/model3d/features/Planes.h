#pragma once

#include "libs/model3d/features/m3dFeatGenC.h"

namespace ovarin {

/// How a plane derives from another by a shift along its normal.
struct PlaneOffset {
    bool flag = false; ///< carried along, not interpreted
    double distance = 0.0;
    mzComStringC reference;
};

enum class PlaneAxis { x, y, z };

/// How a plane derives from another by a turn about one of that plane's axes.
struct PlaneRotation {
    double angle = 0.0;
    mzComStringC reference;
    PlaneAxis axis = PlaneAxis::x;
};

/// (PARAM 0 12.5 "Top")
class m3dOffsetPlaneParamC : public metaObjListContainerC {
public:
    using metaObjListContainerC::metaObjListContainerC;
    static constexpr NodeKey classKey() { return u"PARAM"; }

    /// False, with nothing read, unless there are three items.
    bool read(PlaneOffset& offset) const;
    void write(const PlaneOffset& offset) const;
};

/// (PARAM 30 "Top" (PA_X))
class m3dRotPlaneParamC : public metaObjListContainerC {
public:
    using metaObjListContainerC::metaObjListContainerC;
    static constexpr NodeKey classKey() { return u"PARAM"; }

    /// False at the first item of the wrong kind; those before it have been read.
    bool read(PlaneRotation& rotation) const;
    void write(const PlaneRotation& rotation) const;
};

/// A work plane for sketches to lie on. Every kind stores its frame; a derived one also stores how it came about.
class m3dPlaneC : public m3dFeatGenC {
public:
    using m3dFeatGenC::m3dFeatGenC;
    static constexpr NodeKey classKey() { return u"PLANE"; }

    bool isAbsPlane() const { return getType() == kAbsolute; }
    bool isOffsetPlane() const { return getType() == kOffset; }
    bool isRotPlane() const { return getType() == kRotated; }

    bool scale(double factor) const override;

    /// Makes the plane an absolute one, with a right-handed frame.
    bool transform(const Matrix4x4& matrix) const override;

    bool getReferencedFeatures(FeatureNames& names) const override;
    std::int32_t renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const override;

protected:
    static constexpr const char* kAbsolute = "ABS_PLANE";
    static constexpr const char* kOffset = "OFF_TO_PLANE";
    static constexpr const char* kRotated = "ROT_TO_PLANE";
};

class m3dAbsPlaneC : public m3dPlaneC {
public:
    using m3dPlaneC::m3dPlaneC;

    /// A new plane, which stands in no list yet.
    m3dAbsPlaneC(const mzComStringC& name, const Matrix4x4& frame, Ownership ownership = Ownership::own);
};

class m3dOffsetPlaneC : public m3dPlaneC {
public:
    using m3dPlaneC::m3dPlaneC;

    m3dOffsetPlaneParamC getParam() const { return child<m3dOffsetPlaneParamC>(); }

    /// Leaves the frame as it is.
    void setOffset(const PlaneOffset& offset) const;
};

class m3dRotPlaneC : public m3dPlaneC {
public:
    using m3dPlaneC::m3dPlaneC;

    m3dRotPlaneParamC getParam() const { return child<m3dRotPlaneParamC>(); }

    /// Leaves the frame as it is.
    void setRotation(const PlaneRotation& rotation) const;
};

} // namespace ovarin
