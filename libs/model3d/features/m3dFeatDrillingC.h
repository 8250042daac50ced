/*
 * Gives typed access to the child nodes of a drilling: three vectors, each stored as a 3D point
 * under a key of its own, and eight numeric measures, told apart by text keys. Getters and setters
 * both go through a wrapper for the child node, and the class declares no data members. That is
 * why the setters can be const: they change the document and not the wrapper. Expansion hands over
 * to the alternate history at once, without reading a measure.
 */
#pragma once

#include "libs/model3d/features/m3dFeatGenC.h"

namespace ovarin {

// The type selects the node: `child<mDrillingStartPointC>()` is called without a key, so this
// class and the two after it differ in nothing but `classKey()`.
class mDrillingStartPointC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"STARTPOINT"; }
};

class mDrillingDirectionC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"DIRECTION"; }
};

class mDrillingOrientationC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"ORIENTATION"; }
};

/// A drilled hole, with optional counterbores and countersinks at both ends. Its measures are only carried along: its
/// axes and its expansion come from its alternate history, which is a sketch followed by a cut.
class m3dFeatDrillingC : public m3dFeatGenC {
public:
    using m3dFeatGenC::m3dFeatGenC;
    // PatternCopier compares the kind of a pattern's base feature with this key to choose the way
    // in which drillings are copied.
    static constexpr NodeKey classKey() { return u"DRILLING"; }

    mDrillingStartPointC getStartPointObj() const { return child<mDrillingStartPointC>(); }
    vectorC3d getStartPoint(bool* ok = nullptr) const { return getStartPointObj().get(ok); }
    void setStartPoint(vectorC3d point) const { getStartPointObj().set(point); }

    mDrillingDirectionC getDirectionObj() const { return child<mDrillingDirectionC>(); }
    vectorC3d getDirection(bool* ok = nullptr) const { return getDirectionObj().get(ok); }
    // The vector is handed on as given: one of length 2 is not normalised here, but only when the
    // drilling is transformed.
    void setDirection(vectorC3d direction) const { getDirectionObj().set(direction); }

    mDrillingOrientationC getOrientationObj() const { return child<mDrillingOrientationC>(); }
    vectorC3d getOrientation(bool* ok = nullptr) const { return getOrientationObj().get(ok); }
    void setOrientation(vectorC3d direction) const { getOrientationObj().set(direction); }

    double getDepth(bool* ok = nullptr) const { return measure(kDepth).get(ok); }
    void setDepth(double value) const { measure(kDepth).set(value); }
    double getDiameter(bool* ok = nullptr) const { return measure(kDiameter).get(ok); }
    void setDiameter(double value) const { measure(kDiameter).set(value); }

    double getCounterboreDepth(bool* ok = nullptr) const { return measure(kBoreDepth).get(ok); }
    void setCounterboreDepth(double value) const { measure(kBoreDepth).set(value); }
    double getCounterboreDiameter(bool* ok = nullptr) const { return measure(kBoreDiameter).get(ok); }
    void setCounterboreDiameter(double value) const { measure(kBoreDiameter).set(value); }
    double getCountersinkDepth(bool* ok = nullptr) const { return measure(kSinkDepth).get(ok); }
    void setCountersinkDepth(double value) const { measure(kSinkDepth).set(value); }

    double getEndCountersinkDepth(bool* ok = nullptr) const { return measure(kEndSinkDepth).get(ok); }
    void setEndCountersinkDepth(double value) const { measure(kEndSinkDepth).set(value); }
    double getEndCounterboreDepth(bool* ok = nullptr) const { return measure(kEndBoreDepth).get(ok); }
    void setEndCounterboreDepth(double value) const { measure(kEndBoreDepth).set(value); }
    double getEndCounterboreDiameter(bool* ok = nullptr) const { return measure(kEndBoreDiameter).get(ok); }
    void setEndCounterboreDiameter(double value) const { measure(kEndBoreDiameter).set(value); }

    /// Optional measures that are absent stay so.
    bool scale(double factor) const override;

    /// Normalises both directions, and writes absent measures as 0. The matrix's last element scales the drilling.
    bool transform(const Matrix4x4& matrix) const override;

    std::int32_t appendAxes(m3dFeatureAxisListT& axes, const FeatureIndex& siblings) const override;
    // After success the drilling's node has left its list and belongs to this wrapper, so no other
    // wrapper of that node may be used once this one is gone.
    bool expand() override { return replaceByAlternateHistory(); }

private:
    // The measures are stored under these strings, so changing one cuts its getter off from
    // documents written with the old key.
    static constexpr NodeKey kDepth = u"DEPTH";
    static constexpr NodeKey kDiameter = u"DIAMETER";
    static constexpr NodeKey kBoreDepth = u"COUNTERBOREDEPTH";
    static constexpr NodeKey kBoreDiameter = u"COUNTERBOREDIAMETER";
    static constexpr NodeKey kSinkDepth = u"COUNTERSINKDEPTH";
    static constexpr NodeKey kEndSinkDepth = u"ENDCOUNTERSINKDEPTH";
    static constexpr NodeKey kEndBoreDepth = u"ENDCOUNTERBOREDEPTH";
    static constexpr NodeKey kEndBoreDiameter = u"ENDCOUNTERBOREDIAMETER";
    // Every key above except DEPTH and DIAMETER, so six of the eight. The array takes its length
    // from the list, and a further key needs no count to be adjusted.
    static constexpr std::array kOptionalMeasures{kBoreDepth,    kBoreDiameter, kSinkDepth,
                                                  kEndSinkDepth, kEndBoreDepth, kEndBoreDiameter};

    // All measures share one child type, so only the key separates them, and a wrong key compiles
    // without complaint. Going through the constants avoids that.
    metaObjDoubleC measure(NodeKey key) const { return child<metaObjDoubleC>(key); }
    void scaleHole(double factor) const;
};

} // namespace ovarin
