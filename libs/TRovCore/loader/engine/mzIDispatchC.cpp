#include "libs/TRovCore/loader/engine/mzIDispatchC.h"

#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/TRovCore/loader/trace/StaticLogger.h"
#include "libs/TRovCore/loader/values/mzComExceptionC.h"

namespace ovarin {
namespace {

/// A default member may give its own object again.
constexpr int kMaxDefaultMemberSteps = 64;

/// Calls the object and makes its exception the last error. The callee fills a holder of ours rather than the
/// thread's: it may make calls of its own, or stop the engine, which destroys the thread's holder.
mzStatus callMember(const mzComPtrT<mzIDispatch>& object, const mzComStringC& name, std::uint32_t flags,
                    const mzComVariantArrayC& arguments, mzComVariantC& result)
{
    detail::setLastError({});
    // The engine reads the handles themselves, so none may be left zero by a move.
    name.handle();
    arguments.handle();
    result.handle();

    const mzComPtrT<mzIDispatch> keptAlive(object.iface());
    mzComPtrT<mzIException> exception;
    const mzStatus status = keptAlive->invokeByName(name, flags, arguments, result, exception);
    detail::setLastError(exception);
    return status;
}

/// Leaves a last error when there is no object.
bool hasObject(const mzIDispatchC& wrapper)
{
    if (!wrapper)
        detail::setLastError(mzComCreateException("Dispatch Call", "Empty Object"));
    return wrapper.isValid();
}

mzComStringC lastErrorText()
{
    return mzComFormatException(mzComGetLastError(), "\n");
}

} // namespace

mzIDispatchC mzIDispatchC::createInstance(const char* className)
{
    mzComPtrC object;
    return mzComCreateInstanceByName(className, mzIDispatch::kId, object) == kStatusOk ? mzIDispatchC(object)
                                                                                       : mzIDispatchC();
}

mzIDispatchC mzIDispatchC::getRunningObject(const char* name, std::uint32_t flags)
{
    mzIDispatchC object;
    return mzComGetRunningObjectDispatch(name, mzIDispatch::kId, flags, object) == kStatusOk ? object : mzIDispatchC();
}

mzStatus mzIDispatchC::invoke(const mzComStringC& name, const mzComVariantArrayC& arguments,
                              mzComVariantC& result) const
{
    return hasObject(*this) ? callMember(*this, name, kInvokeMethod, arguments, result) : kStatusFailed;
}

mzComVariantC mzIDispatchC::_invoke(const mzComStringC& name, const mzComVariantArrayC& arguments) const
{
    mzComVariantC result;
    if (hasObject(*this) && callMember(*this, name, kInvokeMethod, arguments, result) != kStatusOk)
        codeTrackChannel.write(LogLevel::trace, [] { return "mzIDispatchC::invoke ->" + lastErrorText(); });
    return result;
}

mzComVariantC mzIDispatchC::getProperty(const mzComStringC& name) const
{
    mzComVariantC result;
    if (hasObject(*this) && callMember(*this, name, kInvokePropertyGet, {}, result) != kStatusOk)
        codeTrackChannel.write(LogLevel::trace, [&] { return "error:" + name + "::getProperty ->" + lastErrorText(); });
    return result;
}

mzStatus mzIDispatchC::setProperty(const mzComStringC& name, const mzComVariantC& value) const
{
    mzComVariantC ignored;
    return hasObject(*this) ? callMember(*this, name, kInvokePropertyPut, {value}, ignored) : kStatusFailed;
}

mzStatus mzIDispatchC::invokeFlags(const mzComPtrT<mzIDispatch>& object, const mzComStringC& name, std::uint32_t flags,
                                   const mzComVariantArrayC& arguments, mzComVariantC& result)
{
    if (object)
        return callMember(object, name, flags, arguments, result);
    detail::setLastError(mzComCreateException("Invoke", "Call on NULL object"));
    return kStatusFailed;
}

mzStatus mzIDispatchC::setReturnConversionError(const mzComPtrT<mzIDispatch>&, const mzComStringC& name, std::uint32_t,
                                                const mzComVariantArrayC&)
{
    detail::setLastError(mzComCreateException("Typeconversion", "Error convert return value in method '" + name + "'"));
    return kStatusOk;
}

mzComVariantC mzIDispatchC::defaultValue() const
{
    const mzComStringC defaultMember;
    const mzComVariantArrayC noArguments;
    mzComVariantC result;
    mzIDispatchC current = *this;
    for (int step = 0; current && step < kMaxDefaultMemberSteps; ++step) {
        mzComVariantC value;
        mzComPtrT<mzIException> dropped;
        if (current->invokeByName(defaultMember, kInvokeMethod, noArguments, value, dropped) != kStatusOk)
            break;
        result = std::move(value);
        current = result.toDispatch();
    }
    return result;
}

mzIDispatchC mzComVariantC::toDispatch() const
{
    mzComPtrC object;
    return asObject(object) == kStatusOk ? mzIDispatchC(object) : mzIDispatchC();
}

mzComVariantC mzComVariantC::unwrapObject() const
{
    const mzIDispatchC object = toDispatch();
    return object ? object.defaultValue() : *this;
}

} // namespace ovarin
