#include "libs/TRovCore/loader/proxy/ProxyCall.h"

#include "libs/TRovCore/api/mzISystemMarshaller.h"
#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/TRovCore/loader/engine/mzIDispatchC.h"
#include "libs/TRovCore/loader/proxy/CallReport.h"
#include "libs/TRovCore/loader/proxy/MethodSearch.h"
#include "libs/TRovCore/loader/proxy/ProxyExceptions.h"
#include "libs/TRovCore/loader/proxy/ProxyTrace.h"
#include "libs/TRovCore/loader/values/mzComExceptionC.h"
#include "libs/platform/ComError.h"
#include "libs/platform/Guard.h"

namespace ovarin::detail {
namespace {

constexpr std::uint32_t kKindBits = 0xF;

mzComStringC describe(const ComError& error)
{
    mzComStringC text = error.what();
    if (!error.description().empty() || !error.source().empty())
        text += u"-" + error.description() + error.source();
    return "additional info '" + text + "'";
}

/// What the exception that is being handled means to the caller.
proxyExecuteComExceptionC currentMethodError()
{
    try {
        throw;
    } catch (const proxyExecuteExceptionC& error) {
        traceProxy([&] { return "execute exception s=" + error.source + ",d=" + error.description; });
        return {error.status, mzComCreateException(error.source, error.description)};
    } catch (const proxyExecuteComExceptionC& error) {
        return error;
    } catch (const ComError& error) {
        return {kStatusFailed, mzComCreateException("_com_error", describe(error))};
    } catch (...) {
        traceProxy("unhandled exception");
        return {kStatusFailed, mzComCreateException("", "unhandled exception")};
    }
}

mzComPtrT<mzIException> exceptionFor(const CallFailure& failure)
{
    traceProxy([&] { return "invokebyname failed: " + failure.location + ", " + failure.message; });
    return mzComCreateException(failure.location, failure.message);
}

mzComStringC nameAndFlags(const mzComStringC& name, std::uint32_t flags)
{
    return name + ",flags=" + std::to_string(flags).c_str();
}

} // namespace

ProxyCall::ProxyCall(proxyObjectC& object, const mzComStringC& name, std::uint32_t flags,
                     const mzComVariantArrayC& arguments)
    : object_(object),
      name_(name),
      wideName_(name.toU16String()),
      flags_(flags),
      kind_(flags & kKindBits),
      arguments_(arguments)
{}

mzStatus ProxyCall::run(mzComVariantC& result, mzComPtrT<mzIException>& exception) const
{
    traceProxy([&] { return "called invokebyname with name=" + nameAndFlags(name_, flags_); });
    return belongsOnAnotherThread() ? forwardToOwnerThread(result, exception) : runHere(result, exception);
}

bool ProxyCall::belongsOnAnotherThread() const
{
    const platform::ThreadId owner = object_.ownerThreadId();
    return owner != 0 && owner != platform::currentThreadId() && !hasKindBit(proxyMethodDescS::kAnyThread);
}

bool ProxyCall::hasKindBit(std::uint32_t bit) const
{
    return methodHasKindBit(object_.classDescription(), wideName_, kind_, bit);
}

mzStatus ProxyCall::forwardToOwnerThread(mzComVariantC& result, mzComPtrT<mzIException>& exception) const
{
    traceProxy("object is not thread safe -> starting thread marshalling");

    mzComPtrT<mzISystemMarshaller> marshaller;
    if (mzComCreateInstanceByName("mzISystemMarshaller", mzISystemMarshaller::kId, marshaller) != kStatusOk ||
        !marshaller)
        return kStatusFailed;

    mzComPtrC forwarder;
    if (marshaller->createForwarder(&object_, forwarder) != kStatusOk)
        return kStatusFailed;
    const mzIDispatchC ownerSide(forwarder);
    if (!ownerSide)
        return kStatusFailed;

    const std::uint32_t mark = hasKindBit(proxyMethodDescS::kMarkWhenForwarded) ? kInvokeForwardMark : 0;
    return ownerSide->invokeByName(name_, flags_ | mark, arguments_, result, exception);
}

mzStatus ProxyCall::runHere(mzComVariantC& result, mzComPtrT<mzIException>& exception) const
{
    traceProxy([&] { return "called invokebyname in correct thread=" + nameAndFlags(name_, flags_); }, LogLevel::trace);

    proxyArgListS arguments(arguments_);
    std::optional<mzComVariantC> value;
    try {
        object_.enterCall();
        const ScopeExit leave([&] { object_.leaveCall(); });
        value = resolveCall(object_, wideName_, kind_, arguments);
    } catch (...) {
        const proxyExecuteComExceptionC error = currentMethodError();
        result.clear();
        // By the status 0 a method asks for its exception object to be handed out with nothing added.
        exception = error.status == kStatusOk && error.exception ? error.exception : reportMethodError(error.exception);
        return kStatusFailed;
    }

    if (!value) {
        result.clear();
        if ((flags_ & kInvokeQuietly) == 0)
            exception = reportNoMethod(arguments.index());
        return kStatusNoSuchMethod;
    }

    // Copied, not moved: the caller may know its variant by the handle.
    result = *value;
    traceProxy("invokebyname ok");
    return kStatusOk;
}

mzComPtrT<mzIException> ProxyCall::reportNoMethod(int mismatchedIndex) const
{
    const CallReport report(object_.classDescription(), name_, arguments_);
    return exceptionFor(mismatchedIndex == proxyArgListS::kNoneRead ? report.noSuchMember(flags_)
                                                                    : report.typeMismatch(mismatchedIndex));
}

mzComPtrT<mzIException> ProxyCall::reportMethodError(const mzComPtrT<mzIException>& cause) const
{
    mzComPtrT<mzIException> location =
        exceptionFor(CallReport(object_.classDescription(), name_, arguments_).runtimeError());
    if (!cause)
        return location;
    cause->appendNext(location);
    return cause;
}

} // namespace ovarin::detail
