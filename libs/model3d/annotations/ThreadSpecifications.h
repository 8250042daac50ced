/*
 * Describes a thread by four lengths, an axis and the end points of two diameters, each kept in a
 * child node. The six point classes differ in their key alone, and the type passed to child
 * selects the node; the lengths share one class and are told apart by explicit keys. A container
 * holds the specification and passes scaling and transforming on to it.
 */
#pragma once

#include "libs/model3d/core/m3dGeomOpBaseC.h"

namespace ovarin {

// Stored like a point although it is a direction. The specification therefore leaves it out of
// scaling and sends it through transformDirection, not transformPoint.
class m3dAnnotationThreadAxisDirectionC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"ANNOTHAXISDIR"; }
};

class m3dAnnotationThreadAxisStartPointC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"ANNOTHAXISPNT"; }
};

class m3dAnnotationThreadDiameterStartPointC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"ANNOTHDIASTARTPNT"; }
};

class m3dAnnotationThreadDiameterEndPointC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"ANNOTHDIAENDPNT"; }
};

// The keys of the feature's two points begin with ANNOFT, those of the other four with ANNOTH.
// Nodes are looked up by these spellings, so a changed key would no longer find a node stored
// under the old one.
class m3dAnnotationThreadFeatureDiameterStartPointC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"ANNOFTDIASTARTPNT"; }
};

class m3dAnnotationThreadFeatureDiameterEndPointC : public metaObjPoint3dC {
public:
    using metaObjPoint3dC::metaObjPoint3dC;
    static constexpr NodeKey classKey() { return u"ANNOFTDIAENDPNT"; }
};

/// The measures and the position of a thread, whatever its kind. "Feature" is the one that carries the thread.
class m3dAnnotationThreadSpecificationC : public m3dGeomOpBaseC {
public:
    using m3dGeomOpBaseC::m3dGeomOpBaseC;

    double getThreadLength(bool* ok = nullptr) const { return threadLength().get(ok); }
    // The setters are const because they write through to the child node; the handle itself keeps
    // no value.
    void setThreadLength(double value) const { threadLength().set(value); }
    double getThreadDiameter(bool* ok = nullptr) const { return threadDiameter().get(ok); }
    // No setter adjusts another field. A new diameter leaves its start and end points where they
    // were, so a caller who wants them to agree must set those too.
    void setThreadDiameter(double value) const { threadDiameter().set(value); }
    double getThreadPitch(bool* ok = nullptr) const { return threadPitch().get(ok); }
    void setThreadPitch(double value) const { threadPitch().set(value); }
    double getFeatureDiameter(bool* ok = nullptr) const { return featureDiameter().get(ok); }
    void setFeatureDiameter(double value) const { featureDiameter().set(value); }

    /// It need not have length 1, and is never normalised.
    auto getAxisDirectionObj() const { return child<m3dAnnotationThreadAxisDirectionC>(); }
    vectorC3d getAxisDirection(bool* ok = nullptr) const { return getAxisDirectionObj().get(ok); }
    void setAxisDirection(vectorC3d direction) const { getAxisDirectionObj().set(direction); }

    auto getAxisStartPointObj() const { return child<m3dAnnotationThreadAxisStartPointC>(); }
    vectorC3d getAxisStartPoint(bool* ok = nullptr) const { return getAxisStartPointObj().get(ok); }
    void setAxisStartPoint(vectorC3d point) const { getAxisStartPointObj().set(point); }

    auto getDiameterStartPointObj() const { return child<m3dAnnotationThreadDiameterStartPointC>(); }
    vectorC3d getDiameterStartPoint(bool* ok = nullptr) const { return getDiameterStartPointObj().get(ok); }
    void setDiameterStartPoint(vectorC3d point) const { getDiameterStartPointObj().set(point); }

    auto getDiameterEndPointObj() const { return child<m3dAnnotationThreadDiameterEndPointC>(); }
    vectorC3d getDiameterEndPoint(bool* ok = nullptr) const { return getDiameterEndPointObj().get(ok); }
    void setDiameterEndPoint(vectorC3d point) const { getDiameterEndPointObj().set(point); }

    auto getFeatureDiameterStartPointObj() const { return child<m3dAnnotationThreadFeatureDiameterStartPointC>(); }
    vectorC3d getFeatureDiameterStartPoint(bool* ok = nullptr) const
    {
        return getFeatureDiameterStartPointObj().get(ok);
    }
    void setFeatureDiameterStartPoint(vectorC3d point) const { getFeatureDiameterStartPointObj().set(point); }

    auto getFeatureDiameterEndPointObj() const { return child<m3dAnnotationThreadFeatureDiameterEndPointC>(); }
    vectorC3d getFeatureDiameterEndPoint(bool* ok = nullptr) const { return getFeatureDiameterEndPointObj().get(ok); }
    void setFeatureDiameterEndPoint(vectorC3d point) const { getFeatureDiameterEndPointObj().set(point); }

    // With a factor of 2, a length of 10 becomes 20, a pitch of 1.5 becomes 3 and an axis start of
    // (0, 0, 5) becomes (0, 0, 10), while the axis direction keeps its value.
    bool scale(double factor) const override;
    // The matrix must not carry a scale: the diameter points would follow it while the stored
    // diameters stayed, and the two would disagree.
    bool transform(const Matrix4x4& matrix) const override;

private:
    metaObjDoubleC threadLength() const { return child<metaObjDoubleC>(u"THLEN"); }
    metaObjDoubleC threadDiameter() const { return child<metaObjDoubleC>(u"THDIA"); }
    metaObjDoubleC threadPitch() const { return child<metaObjDoubleC>(u"THPITCH"); }
    metaObjDoubleC featureDiameter() const { return child<metaObjDoubleC>(u"THFEATDIA"); }

    // Handles to the stored points, not copies of their coordinates, so setting one changes the
    // node. Their order does not matter to scale and transform, which treat the four alike.
    std::array<metaObjPoint3dC, 4> diameterPoints() const;
};

class m3dAnnotationCylinderThreadSpecificationC : public m3dAnnotationThreadSpecificationC {
public:
    using m3dAnnotationThreadSpecificationC::m3dAnnotationThreadSpecificationC;
    static constexpr NodeKey classKey() { return u"ANNOTATIONCYLTHREADSPEC"; }
};

// It has no field for a taper: a conic thread stores the same measures as a cylindrical one, and
// the key alone tells them apart.
class m3dAnnotationConicThreadSpecificationC : public m3dAnnotationThreadSpecificationC {
public:
    using m3dAnnotationThreadSpecificationC::m3dAnnotationThreadSpecificationC;
    static constexpr NodeKey classKey() { return u"ANNOTATIONCONTHREADSPEC"; }
};

// Only the first child is looked at, so a second specification would be neither scaled nor
// transformed.
class m3dAnnotationThreadSpecificationContainerC : public m3dGeomOpBaseC {
public:
    using m3dGeomOpBaseC::m3dGeomOpBaseC;
    static constexpr NodeKey classKey() { return u"ANNOTATIONTHREADSPEC"; }

    /// The first child, whatever its key.
    m3dAnnotationThreadSpecificationC getSpecification() const { return m3dAnnotationThreadSpecificationC(childAt(0)); }

    // This calls the override of the common class without asking for the child's key, so whatever
    // stands first is treated as a thread specification.
    bool scale(double factor) const override { return getSpecification().scale(factor); }
    bool transform(const Matrix4x4& matrix) const override { return getSpecification().transform(matrix); }
};

} // namespace ovarin
