#include "libs/TRovCadXchg/cadMeasureProxyC.h"

#include "libs/TRovCore/loader/proxy/ProxyTable.h"
#include "libs/TRovCore/loader/trace/Trace.h"

namespace ovarin::TRovCadXchg {
namespace {

proxyAutoRegisterT<cadMeasureProxyC> registration;

int start(cadMeasureProxyC& self, const mzComStringC& topic, int minDist, int maxDist, int filter)
{
    proxyCheckStatus(self.measureDistanceChainStart(topic, minDist, maxDist, filter), "measureDistanceChain");
    return 1;
}

mzComVariantC finish(cadMeasureProxyC& self)
{
    mzComVariantC data;
    self.measureEnd(data);
    return data;
}

int cancel(cadMeasureProxyC& self)
{
    return self.measureAbort() == kStatusOk ? 1 : 0;
}

} // namespace

const proxyClassDescS& cadMeasureProxyC::staticDescription()
{
    static constexpr proxyMethodDescS methods[] = {
        proxyMethod<&start>("MeasureDistanceChainStart"),
        proxyMethod<&finish>("MeasureEnd"),
        proxyMethod<&cancel>("MeasureAbort"),
        proxyMethod<&cadMeasureProxyC::setCallbackHandler>("MeasureCallbackHandlerSet"),
    };
    static const auto description = proxyClass<cadMeasureProxyC, proxyObjectC>("cadMeasureProxyC", methods);
    return description;
}

mzStatus cadMeasureProxyC::LockUI()
{
    return traced("LockUI()", [&] { return callHandler("LockUI"); });
}

mzStatus cadMeasureProxyC::UnlockUI()
{
    return traced("UnlockUI()", [&] { return callHandler("UnlockUI"); });
}

int cadMeasureProxyC::setCallbackHandler(const mzIDispatchC& handler)
{
    callbackHandler_ = handler;
    return 1;
}

mzStatus cadMeasureProxyC::callHandler(const char* method)
{
    // A reference of its own, since the catalogue may set another handler during the call.
    const mzIDispatchC handler = callbackHandler_;
    mzComVariantC ignored;
    mzIDispatchC::invokeFlags(handler, method, kInvokeMethod, {}, ignored);
    return kStatusOk;
}

} // namespace ovarin::TRovCadXchg
