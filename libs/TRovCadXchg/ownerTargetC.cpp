#include "libs/TRovCadXchg/ownerTargetC.h"

#include "libs/TRovCadXchg/remoteCadConnectionCallbackC.h"
#include "libs/TRovCore/loader/proxy/ProxyTable.h"
#include "libs/TRovCore/loader/trace/Trace.h"

namespace ovarin::TRovCadXchg {
namespace {

proxyAutoRegisterT<ownerTargetC> registration;

} // namespace

const proxyClassDescS& ownerTargetC::staticDescription()
{
    static constexpr proxyMethodDescS methods[] = {
        proxyMethod<&ownerTargetC::InsertHandler>("InsertHandler"),
        proxyMethod<&ownerTargetC::CancelHandler>("CancelHandler"),
        proxyMethod<&ownerTargetC::UpdateHandler>("UpdateHandler"),
    };
    static const auto description = proxyClass<ownerTargetC, proxyObjectC>("ownerTargetC", methods);
    return description;
}

ownerTargetC::ownerTargetC(remoteCadConnectionCallbackC* receiver, bool anyThread) : receiver_(receiver)
{
    traceLine("ownerTargetC::ctor");
    if (anyThread)
        setThreadSafe();
}

ownerTargetC::~ownerTargetC()
{
    traceLine("ownerTargetC::dtor");
}

int ownerTargetC::InsertHandler(mzIDispatchC server)
{
    const TraceFrame frame("InsertHandler");
    return passOn(&remoteCadConnectionCallbackC::onExport, std::move(server));
}

int ownerTargetC::CancelHandler(mzIDispatchC server)
{
    const TraceFrame frame("CancelHandler");
    return passOn(&remoteCadConnectionCallbackC::onCancel, std::move(server));
}

int ownerTargetC::UpdateHandler(mzIDispatchC server)
{
    const TraceFrame frame("UpdateHandler");
    return passOn(&remoteCadConnectionCallbackC::onUpdate, std::move(server));
}

int ownerTargetC::passOn(int (remoteCadConnectionCallbackC::*handler)(mzIDispatchC), mzIDispatchC server)
{
    remoteCadConnectionCallbackC* receiver = receiver_;
    return receiver != nullptr ? (receiver->*handler)(std::move(server)) : 0;
}

} // namespace ovarin::TRovCadXchg
