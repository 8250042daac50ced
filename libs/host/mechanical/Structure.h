#pragma once

#include "libs/host/IDispatchPtr.h"

// The member names in this folder are our own choice; they have not been checked against the real product.

namespace ovarin {

/// The Mechanical application, from the host's `GetInterfaceObject`.
class IAcadmApplicationPtr : public HostClass<IAcadmApplicationPtr> {
public:
    static constexpr const char16_t* kProgramId = u"AcadmAuto.AcadmApplication";

    static Recognition recognition() { return {.member = u"ActiveDocument"}; }
};

} // namespace ovarin
