#pragma once

#include "libs/TRovCore/api/mzIUnknown.h"

namespace ovarin {

/// Carries calls over to the thread that owns an object. Its class has the same name as the interface.
class mzISystemMarshaller : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzISystemMarshaller"};

    MZ_UNUSED_SLOT(3)
    MZ_UNUSED_SLOT(4)
    MZ_UNUSED_SLOT(5)
    MZ_UNUSED_SLOT(6)
    MZ_UNUSED_SLOT(7)
    MZ_UNUSED_SLOT(8)
    MZ_UNUSED_SLOT(9)
    MZ_UNUSED_SLOT(10)
    MZ_UNUSED_SLOT(11)
    MZ_UNUSED_SLOT(12)
    MZ_UNUSED_SLOT(13)
    MZ_UNUSED_SLOT(14)
    MZ_UNUSED_SLOT(15)
    MZ_UNUSED_SLOT(16)
    MZ_UNUSED_SLOT(17)
    MZ_UNUSED_SLOT(18)
    MZ_UNUSED_SLOT(19)
    /// Gives an object whose "mzIDispatch" calls are carried out on the owner thread of `object`.
    virtual mzStatus createForwarder(mzIUnknown* object, mzComPtrC& forwarder) = 0;
    MZ_UNUSED_SLOT(21)
    MZ_UNUSED_SLOT(22)
    MZ_UNUSED_SLOT(23)
    MZ_UNUSED_SLOT(24)
    virtual mzStatus setMode(std::uint32_t mode) = 0;

protected:
    ~mzISystemMarshaller() = default;
};

} // namespace ovarin
