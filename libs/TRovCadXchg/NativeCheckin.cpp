#include "libs/TRovCadXchg/NativeCheckin.h"

#include "libs/TRovCadComm/ServiceCall.h"
#include "libs/TRovCadComm/contextC.h"
#include "libs/TRovCore/loader/trace/Trace.h"

namespace ovarin::TRovCadXchg {

bool nativeCheckin(const mzComStringC& file)
{
    const TraceFrame frame("nativeCheckin");
    const TRovCadComm::ContextGuard context;
    const mzIDispatchC service = mzIDispatchC::getRunningObject("iface.xchgservice");
    if (!service) {
        traceError("failed to retrieve iface.xchgservive");
        return false;
    }

    const auto answer = TRovCadComm::call(service, "NativeCheckin", {file});
    return answer && TRovCadComm::valueAs<bool>(*answer).value_or(false);
}

} // namespace ovarin::TRovCadXchg
