#include "libs/TRovCadComm/Messages.h"

#include "libs/TRovCadComm/Framework.h"
#include "libs/TRovCore/loader/engine/LastError.h"
#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/TRovCore/loader/values/mzComExceptionC.h"

namespace ovarin::TRovCadComm {
namespace {

bool showInMessageWindow(const mzComPtrC& framework, const mzComStringC& text)
{
    const mzComPtrT<mzIComAppMessageIface> messages(framework);
    if (!messages)
        return false;
    traceLine("Checkpoint");
    messages->showWindowMessage(text);
    return true;
}

} // namespace

bool displayMessage(const mzComStringC& text)
{
    traceLine([&] { return "DisplayMessage:" + text; });
    return showInMessageWindow(getFramework(), text);
}

bool displayException(const mzComPtrT<mzIException>& exception)
{
    traceLine("displayException");
    const mzComPtrC framework = getFramework();
    if (const mzComPtrT<mzIComAppMessageIfaceExt> display{framework}) {
        traceLine("Checkpoint");
        display->showException(exception, "");
        return true;
    }
    return showInMessageWindow(framework, mzComFormatException(exception, "\n"));
}

bool displayLastInvokeException()
{
    const mzComPtrT<mzIException> error = mzComGetLastError();
    if (!error) {
        traceError("unknown invoke exception");
        return false;
    }
    traceError([&] { return mzComFormatException(error, "\n"); });
    return displayException(error);
}

} // namespace ovarin::TRovCadComm
