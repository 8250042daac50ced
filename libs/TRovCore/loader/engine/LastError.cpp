#include "libs/TRovCore/loader/engine/LastError.h"

#include "libs/TRovCore/loader/base/ThreadSlots.h"
#include "libs/TRovCore/loader/engine/mzComServerStateEventC.h"
#include "libs/platform/Guard.h"

namespace ovarin {
namespace {

constinit ThreadSlot<mzComPtrT<mzIException>> lastError;

/// No exception object of the engine may outlive the engine.
class clearLastErrorC final : public mzComServerStateEventC {
public:
    mzStatus serverDone() override
    {
        guarded([] { lastError.clear(); });
        return kStatusOk;
    }
};

clearLastErrorC clearLastError;

} // namespace

mzComPtrT<mzIException> mzComGetLastError()
{
    return lastError.get();
}

void detail::setLastError(const mzComPtrT<mzIException>& error)
{
    lastError.get() = error;
}

} // namespace ovarin
