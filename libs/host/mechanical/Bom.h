#pragma once

#include "libs/host/Entities.h"

// The member names in this folder are our own choice; they have not been checked against the real product.

namespace ovarin {

/// The entity that stands for a part in the bill of materials, from a block's `AddCustomObject`.
class IMcadPartReferencePtr : public HostClass<IMcadPartReferencePtr, IAcadEntityPtr> {
public:
    static constexpr const char16_t* kClassName = u"AcmPartRef";

    static Recognition recognition() { return {.objectName = kClassName}; }

    void PutOrigin(const Point3d& point) const { put(u"Origin", point); }
};

/// The manager of symbols and bills of materials, from the host's `GetInterfaceObject`.
class IMcadSymbolBBMgrPtr : public HostClass<IMcadSymbolBBMgrPtr> {
public:
    static constexpr const char16_t* kProgramId = u"SymBBAuto.McadSymbolBBMgr";

    static Recognition recognition() { return {.member = u"BOMMgr"}; }
};

} // namespace ovarin
