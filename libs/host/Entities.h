#pragma once

#include "libs/host/Enumerations.h"
#include "libs/host/IDispatchPtr.h"

#include <cstdint>
#include <vector>

namespace ovarin {

class IAcadDocumentPtr;

/// Names an object within its drawing; as wide as a pointer.
using ObjectId = std::intptr_t;

/// Anything that a drawing stores.
class IAcadObjectPtr : public IDispatchPtr {
public:
    static Recognition recognition() { return {.member = u"ObjectID"}; }

    mzComStringC GetObjectName() const { return get<mzComStringC>(u"ObjectName"); }
    ObjectId GetObjectID() const { return get<ObjectId>(u"ObjectID"); }
    /// For the few members that take 32 bits on every host. A 64-bit host keeps a second identifier for them.
    std::int32_t GetObjectID32() const
    {
        return get<std::int32_t>(sizeof(ObjectId) == sizeof(std::int32_t) ? u"ObjectID" : u"ObjectID32");
    }

    IAcadDocumentPtr GetDocument() const;
    HRESULT get_Document(IAcadDocumentPtr& document) const;
    HRESULT Delete() const { return tryCall(u"Delete"); }
};

/// Anything that is drawn.
class IAcadEntityPtr : public IAcadObjectPtr {
public:
    static Recognition recognition() { return {.member = u"Layer"}; }

    void PutLayer(const mzComStringC& name) const { put(u"Layer", name); }
    void PutLinetype(const mzComStringC& name) const { put(u"Linetype", name); }
    void PutLineweight(std::int32_t weight) const { put(u"Lineweight", weight); }
    void PutColor(std::int32_t color) const { put(u"Color", color); }
    void PutVisible(bool visible) const { put(u"Visible", visible); }
    HRESULT Move(const Point3d& from, const Point3d& to) const { return tryCall(u"Move", from, to); }

    /// The corners of the entity's box along the world's axes.
    HRESULT GetBoundingBox(Point3d& lowest, Point3d& highest) const
    {
        return tryCall(u"GetBoundingBox", out(lowest), out(highest));
    }
};

class IAcadLinePtr : public HostClass<IAcadLinePtr, IAcadEntityPtr> {};
class IAcadCirclePtr : public HostClass<IAcadCirclePtr, IAcadEntityPtr> {};
class IAcadArcPtr : public HostClass<IAcadArcPtr, IAcadEntityPtr> {};
class IAcadEllipsePtr : public HostClass<IAcadEllipsePtr, IAcadEntityPtr> {};
class IAcadLWPolylinePtr : public HostClass<IAcadLWPolylinePtr, IAcadEntityPtr> {};
class IAcadPointPtr : public HostClass<IAcadPointPtr, IAcadEntityPtr> {};
class IAcadTextPtr : public HostClass<IAcadTextPtr, IAcadEntityPtr> {};

class IAcad3DSolidPtr : public HostClass<IAcad3DSolidPtr, IAcadEntityPtr> {
public:
    static Recognition recognition() { return {.objectName = u"AcDb3dSolid"}; }

    Point3d GetPosition() const { return get<Point3d>(u"Position"); }
    void PutPosition(const Point3d& position) const { put(u"Position", position); }
};

/// An attribute definition in a block. The host stores tags in capitals.
class IAcadAttributePtr : public HostClass<IAcadAttributePtr, IAcadEntityPtr> {
public:
    static Recognition recognition() { return {.objectName = u"AcDbAttributeDefinition"}; }

    mzComStringC GetTagString() const { return get<mzComStringC>(u"TagString"); }
    mzComStringC GetTextString() const { return get<mzComStringC>(u"TextString"); }
    HRESULT put_TextString(const mzComStringC& text) const { return tryPut(u"TextString", text); }
};

/// An attribute of a block reference.
class IAcadAttributeReferencePtr : public HostClass<IAcadAttributeReferencePtr, IAcadEntityPtr> {
public:
    static Recognition recognition() { return {.objectName = u"AcDbAttribute"}; }

    mzComStringC GetTagString() const { return get<mzComStringC>(u"TagString"); }
    mzComStringC GetTextString() const { return get<mzComStringC>(u"TextString"); }
};

/// A placed block. Its rotation is in radians.
class IAcadBlockReferencePtr : public HostClass<IAcadBlockReferencePtr, IAcadEntityPtr> {
public:
    static Recognition recognition() { return {.objectName = u"AcDbBlockReference"}; }

    mzComStringC GetName() const { return get<mzComStringC>(u"Name"); }
    mzComStringC GetEffectiveName() const { return get<mzComStringC>(u"EffectiveName"); }
    Point3d GetInsertionPoint() const { return get<Point3d>(u"InsertionPoint"); }
    void PutInsertionPoint(const Point3d& point) const { put(u"InsertionPoint", point); }
    double GetRotation() const { return get<double>(u"Rotation"); }
    void PutRotation(double angle) const { put(u"Rotation", angle); }
    HRESULT put_Rotation(double angle) const { return tryPut(u"Rotation", angle); }

    /// Objects to be queried for `IAcadAttributeReferencePtr`.
    HRESULT GetAttributes(std::vector<IDispatchPtr>& attributes) const;
};

/// A dimension of any kind. Radial and diametric ones have no extension lines.
class IAcadDimensionPtr : public IAcadEntityPtr {
public:
    static Recognition recognition() { return {.member = u"DimensionLineColor"}; }

    void PutTextRotation(double angle) const { put(u"TextRotation", angle); }
    void PutTextColor(std::int32_t color) const { put(u"TextColor", color); }
    void PutDimensionLinetype(const mzComStringC& name) const { put(u"DimensionLinetype", name); }
    void PutDimensionLineColor(std::int32_t color) const { put(u"DimensionLineColor", color); }
    void PutDimensionLineWeight(std::int32_t weight) const { put(u"DimensionLineWeight", weight); }
    void PutExtLine1Linetype(const mzComStringC& name) const { put(u"ExtLine1Linetype", name); }
    void PutExtLine2Linetype(const mzComStringC& name) const { put(u"ExtLine2Linetype", name); }
    void PutExtensionLineColor(std::int32_t color) const { put(u"ExtensionLineColor", color); }
    void PutExtensionLineWeight(std::int32_t weight) const { put(u"ExtensionLineWeight", weight); }
};

class IAcadDimAlignedPtr : public HostClass<IAcadDimAlignedPtr, IAcadDimensionPtr> {};
class IAcadDimRotatedPtr : public HostClass<IAcadDimRotatedPtr, IAcadDimensionPtr> {};
class IAcadDimRadialPtr : public HostClass<IAcadDimRadialPtr, IAcadDimensionPtr> {};
class IAcadDimDiametricPtr : public HostClass<IAcadDimDiametricPtr, IAcadDimensionPtr> {};
class IAcadDimAngularPtr : public HostClass<IAcadDimAngularPtr, IAcadDimensionPtr> {};

} // namespace ovarin
