#include "libs/TRovCadComm/contextC.h"

#include "libs/TRovCadComm/Application.h"
#include "libs/TRovCadComm/ServiceCall.h"
#include "libs/TRovCore/loader/base/ThreadSlots.h"
#include "libs/TRovCore/loader/proxy/proxyAutoTypeCastT.h"
#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/platform/Guard.h"

namespace ovarin::TRovCadComm {
namespace {

constinit ThreadSlot<contextC> threadContext;

} // namespace

void contextC::activate() const
{
    call(get(), "activate");
}

void contextC::deactivate() const
{
    call(get(), "Deactivate");
}

void contextC::addVariable(const mzComStringC& name, const mzComVariantC& value) const
{
    call(get(), "AddVariable", {name, value});
}

contextC getLocalContext()
{
    const TraceFrame frame("getLocalContext");
    if (threadContext->isValid())
        return *threadContext;

    const mzIDispatchC service = getService("iface.contextservice");
    if (!service)
        return {};

    contextC context = callFor<mzIDispatchC>(service, "CreateContext").value_or(mzIDispatchC());
    context.addVariable("UserApp", objectValue(getUserApplicationProxy()));
    *threadContext = context;
    return context;
}

ContextGuard::ContextGuard() : context_(getLocalContext())
{
    context_.activate();
}

ContextGuard::~ContextGuard()
{
    guarded([&] { context_.deactivate(); });
}

} // namespace ovarin::TRovCadComm
