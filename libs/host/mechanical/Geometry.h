#pragma once

#include "libs/host/IDispatchPtr.h"

// The member names in this folder are our own choice; they have not been checked against the real product.

namespace ovarin {

class IGePointPtr : public HostClass<IGePointPtr> {};
class IGeVectorPtr : public HostClass<IGeVectorPtr> {};

/// Four by four, acting on column vectors: the translation is in column 3. Indexes start at 0.
class IGeMatrixPtr : public HostClass<IGeMatrixPtr> {
public:
    double GetEntry(std::int32_t row, std::int32_t column) const { return get<double>(u"Entry", row, column); }
    IGeMatrixPtr Inverse() const { return call<IGeMatrixPtr>(u"Inverse"); }
    /// `left` times this matrix: what this one does, followed by what `left` does.
    IGeMatrixPtr PreMultipliedBy(const IGeMatrixPtr& left) const
    {
        return call<IGeMatrixPtr>(u"PreMultipliedBy", left);
    }

    /// `angle` is in radians.
    HRESULT SetToRotation(double angle, const IGeVectorPtr& axis, const IGePointPtr& centre) const
    {
        return tryCall(u"SetToRotation", angle, axis, centre);
    }

    /// Leaves the rotation as it is.
    HRESULT SetTranslation(const IGeVectorPtr& move) const { return tryCall(u"SetTranslation", move); }
};

/// The maker of geometry objects, from the host's `GetInterfaceObject`.
class IGeApplicationPtr : public HostClass<IGeApplicationPtr> {
public:
    static constexpr const char16_t* kProgramId = u"Ge.Application";

    static Recognition recognition() { return {.member = u"Matrix"}; }

    /// The identity.
    IGeMatrixPtr Matrix() const { return call<IGeMatrixPtr>(u"Matrix"); }
    IGePointPtr Point(const Point3d& at) const { return call<IGePointPtr>(u"Point", at.x, at.y, at.z); }
    IGeVectorPtr Vector(const Point3d& to) const { return call<IGeVectorPtr>(u"Vector", to.x, to.y, to.z); }
};

} // namespace ovarin
