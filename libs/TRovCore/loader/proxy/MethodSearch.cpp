#include "libs/TRovCore/loader/proxy/MethodSearch.h"

#include "libs/TRovCore/loader/proxy/ProxyExceptions.h"
#include "libs/TRovCore/loader/proxy/ProxyNames.h"
#include "libs/TRovCore/loader/proxy/proxyAutoTypeCastT.h"
#include "libs/platform/Guard.h"

namespace ovarin::detail {
namespace {

/// The result of a method that ran, or nothing.
using Outcome = std::optional<mzComVariantC>;

constexpr std::u16string_view kDefaultMethod;

/// An object whose default method yields itself would otherwise pass a call on for ever.
constexpr int kMaxPassOnDepth = 8;
thread_local int passOnDepth = 0;

bool matches(const proxyMethodDescS& method, std::u16string_view name, std::uint32_t kind)
{
    return (method.kind & kind) != 0 && isSameName(method.name, name);
}

bool takes(const proxyMethodDescS& method, const proxyArgListS& arguments)
{
    return method.argumentCount == proxyMethodDescS::kAnyArgumentCount ||
           method.argumentCount == static_cast<std::uint32_t>(arguments.count());
}

Outcome findMethod(proxyObjectC& object, const proxyClassDescS& description, std::u16string_view name,
                   std::uint32_t kind, proxyArgListS& arguments, ProxyPass pass)
{
    for (const proxyMethodDescS& method : description.methods) {
        if (!matches(method, name, kind) || !takes(method, arguments))
            continue;
        try {
            return method.thunk(object, arguments, pass);
        } catch (const proxyAutoTypeCastExceptionC&) {
            // The next method of that name may take these arguments.
        }
    }
    for (const proxyClassDescS* base : description.bases) {
        if (Outcome outcome = findMethod(object, *base, name, kind, arguments, pass))
            return outcome;
    }
    return std::nullopt;
}

Outcome callMethod(proxyObjectC& object, std::u16string_view name, std::uint32_t kind, proxyArgListS& arguments)
{
    for (const ProxyPass pass : {ProxyPass::exact, ProxyPass::converting}) {
        if (Outcome outcome = findMethod(object, object.classDescription(), name, kind, arguments, pass))
            return outcome;
    }
    return std::nullopt;
}

Outcome callWithoutArguments(proxyObjectC& object, std::u16string_view name, std::uint32_t kind)
{
    proxyArgListS none;
    return callMethod(object, name, kind, none);
}

mzIDispatchC objectOf(const Outcome& outcome)
{
    return outcome ? outcome->toDispatch() : mzIDispatchC();
}

/// Makes a call on `target`, which may be empty. Why it failed is dropped.
Outcome passOn(const mzIDispatchC& target, std::u16string_view name, std::uint32_t kind,
               const mzComVariantArrayC& arguments)
{
    if (!target || passOnDepth == kMaxPassOnDepth)
        return std::nullopt;
    ++passOnDepth;
    const ScopeExit leave([] { --passOnDepth; });

    mzComVariantC result;
    mzComPtrT<mzIException> dropped;
    if (target->invokeByName(mzComStringC(name), kind, arguments, result, dropped) != kStatusOk)
        return std::nullopt;
    return result;
}

/// `name(arguments)` as a call of the object that the property `name` holds, else as `default().name(arguments)`.
Outcome callThroughProperty(proxyObjectC& object, std::u16string_view name, const mzComVariantArrayC& arguments)
{
    const Outcome property = callWithoutArguments(object, name, kInvokePropertyGet);
    if (Outcome outcome = passOn(objectOf(property), kDefaultMethod, kInvokeMethod, arguments))
        return outcome;

    const Outcome byDefault = callWithoutArguments(object, kDefaultMethod, kInvokeMethod);
    return passOn(objectOf(byDefault ? byDefault : property), name, kInvokeMethod, arguments);
}

/// `name(first) = rest` as a write to the default member of the object that `name(first)` yields.
Outcome putThroughElement(proxyObjectC& object, std::u16string_view name, mzComVariantArrayC arguments)
{
    const Outcome element = passOn(&object, name, kInvokeMethod, {std::as_const(arguments)[0]});
    arguments.removeAt(0);
    return passOn(objectOf(element), kDefaultMethod, kInvokePropertyPut, arguments);
}

} // namespace

bool methodHasKindBit(const proxyClassDescS& description, std::u16string_view name, std::uint32_t kind,
                      std::uint32_t bit)
{
    for (const proxyMethodDescS& method : description.methods) {
        if (matches(method, name, kind))
            return (method.kind & bit) != 0;
    }
    return std::any_of(description.bases.begin(), description.bases.end(),
                       [&](const proxyClassDescS* base) { return methodHasKindBit(*base, name, kind, bit); });
}

Outcome resolveCall(proxyObjectC& object, std::u16string_view name, std::uint32_t kind, proxyArgListS& arguments)
{
    if (Outcome outcome = callMethod(object, name, kind, arguments))
        return outcome;
    if (kind == kInvokeMethod)
        return callThroughProperty(object, name, arguments.toArray());
    if (kind == kInvokePropertyPut && arguments.count() >= 2)
        return putThroughElement(object, name, arguments.toArray());

    const Outcome byDefault = callWithoutArguments(object, kDefaultMethod, kInvokeMethod);
    return passOn(objectOf(byDefault), name, kind, arguments.toArray());
}

} // namespace ovarin::detail
