#include "libs/TRovCadXchg/ServerApplications.h"

#include "libs/TRovCadComm/ServiceCall.h"
#include "libs/TRovCore/loader/trace/Trace.h"

namespace ovarin::TRovCadXchg {

using TRovCadComm::callFor;

namespace {

constexpr int kConfirmed = 1;

} // namespace

mzIDispatchC getGaldrixManager(bool raise)
{
    const TraceFrame frame("getGaldrixManager");
    mzIDispatchC manager = mzIDispatchC::createInstance("Galdrixmanager.application");
    traceLine(manager ? "Get Result=1" : "Get Result=0");
    if (manager && raise)
        manager.getProperty("MainWindow").toDispatch()._invoke("RaiseWindow");
    return manager;
}

bool activateApplication(const ServerApplication& application)
{
    return callFor<int>(application.get(), "activateApplication") == kConfirmed;
}

bool openProjectFileByMident(const ServerApplication& application, const mzComStringC& mident, bool activate)
{
    if (activate)
        activateApplication(application);
    return callFor<int>(application.get(), "OpenProjectFileByMident", {mident}) == kConfirmed;
}

} // namespace ovarin::TRovCadXchg
