#include "libs/TRovCadComm/ServiceCall.h"

#include "libs/TRovCadComm/Messages.h"
#include "libs/TRovCore/loader/trace/Trace.h"

namespace ovarin::TRovCadComm {
namespace {

template <class T>
std::optional<T> read(const mzComVariantC& variant, mzStatus (mzComVariantC::*reader)(T&) const)
{
    T value{};
    if ((variant.*reader)(value) != kStatusOk)
        return std::nullopt;
    return value;
}

} // namespace

mzIDispatchC getService(const char* name)
{
    mzIDispatchC service = mzIDispatchC::getRunningObject(name);
    if (!service)
        traceError([&] { return mzComStringC("failed to retrieve ") + name; });
    return service;
}

template <>
std::optional<int> valueAs(const mzComVariantC& value)
{
    return read(value, &mzComVariantC::getInt);
}

template <>
std::optional<bool> valueAs(const mzComVariantC& value)
{
    return read(value, &mzComVariantC::getBool);
}

template <>
std::optional<mzComStringC> valueAs(const mzComVariantC& value)
{
    return read(value, &mzComVariantC::asString);
}

template <>
std::optional<mzIDispatchC> valueAs(const mzComVariantC& value)
{
    mzIDispatchC object = value.toDispatch();
    if (!object)
        return std::nullopt;
    return object;
}

std::optional<mzComVariantC> call(const mzIDispatchC& object, const char* method, const mzComVariantArrayC& arguments)
{
    mzComVariantC result;
    if (mzIDispatchC::invokeFlags(object, method, kInvokeMethod, arguments, result) == kStatusOk)
        return result;
    displayLastInvokeException();
    return std::nullopt;
}

void showConversionError(const mzIDispatchC& object, const char* method, const mzComVariantArrayC& arguments)
{
    mzIDispatchC::setReturnConversionError(object, method, kInvokeMethod, arguments);
    displayLastInvokeException();
}

} // namespace ovarin::TRovCadComm
