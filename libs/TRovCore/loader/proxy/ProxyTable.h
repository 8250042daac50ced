// All that a proxy class needs to describe itself:
//
//     const proxyClassDescS& Counter::staticDescription()
//     {
//         static constexpr proxyMethodDescS methods[] = {
//             proxyMethod<&Counter::add>("Add"),
//             proxyProperty<&Counter::total>("Total"),
//             proxyMethod("Reset", [](Counter& self, int start) { return self.reset(start) == kStatusOk; }),
//         };
//         static const auto description = proxyClass<Counter, proxyObjectC>("Counter", methods);
//         return description;
//     }
//
//     proxyAutoRegisterT<Counter> registration;
//
// Parameters are mzComStringC, int, bool or mzIDispatchC. A result is a status, an object, or anything else that a
// variant can hold.
#pragma once

#include "libs/TRovCore/loader/proxy/ProxyExceptions.h"
#include "libs/TRovCore/loader/proxy/proxyArgListS.h"
#include "libs/TRovCore/loader/proxy/proxyAutoRegisterT.h"
#include "libs/TRovCore/loader/proxy/proxyAutoTypeCastT.h"
#include "libs/TRovCore/loader/proxy/proxyObjectC.h"

#include <array>
#include <concepts>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace ovarin {
namespace detail {

template <class Result>
mzComVariantC resultValue(const Result& result)
{
    if constexpr (std::derived_from<Result, mzComPtrC>)
        return objectValue(result);
    else if constexpr (std::same_as<Result, mzStatus>)
        return static_cast<int>(result);
    else
        return mzComVariantC(result);
}

/// The table entry for `Body`, a function object without state that is called with the proxy and the parameters.
template <class Body, class Proxy, class Result, class... Parameters>
struct ProxyEntry {
    static constexpr proxyTypeEntryS kTypes[] = {proxyTypeEntryS::of<std::remove_cvref_t<Result>>(),
                                                 proxyTypeEntryS::of<std::remove_cvref_t<Parameters>>()...};

    template <int... index>
    static mzComVariantC run(Proxy& proxy, [[maybe_unused]] proxyArgListS& arguments, [[maybe_unused]] ProxyPass pass,
                             std::integer_sequence<int, index...>)
    {
        // The braces convert from left to right, so a mismatch names the first argument that does not fit.
        std::tuple<Proxy&, std::remove_cvref_t<Parameters>...> values{
            proxy, proxyAutoTypeCastT<std::remove_cvref_t<Parameters>>::cast(arguments.at(index), pass)...};
        return resultValue(std::apply(Body{}, values));
    }

    static mzComVariantC thunk(proxyObjectC& object, proxyArgListS& arguments, ProxyPass pass)
    {
        return run(static_cast<Proxy&>(object), arguments, pass,
                   std::make_integer_sequence<int, sizeof...(Parameters)>());
    }

    static constexpr proxyMethodDescS named(const char* name, std::uint32_t kind)
    {
        return {name, kind, sizeof...(Parameters), &thunk, kTypes};
    }
};

// These only deduce the entry from a signature.
template <class Body, class Result, class Proxy, class... Parameters>
ProxyEntry<Body, Proxy, Result, Parameters...> entryFor(Result (Proxy::*)(Parameters...));
template <class Body, class Result, class Proxy, class... Parameters>
ProxyEntry<Body, Proxy, Result, Parameters...> entryFor(Result (Proxy::*)(Parameters...) const);
template <class Body, class Result, class Proxy, class... Parameters>
ProxyEntry<Body, Proxy, Result, Parameters...> entryFor(Result (*)(Proxy&, Parameters...));

template <auto function>
struct FunctionCall {
    auto operator()(auto&... values) const { return std::invoke(function, values...); }
};

} // namespace detail

/// A method that calls a member function, or a free function whose first parameter is the proxy.
template <auto function>
constexpr proxyMethodDescS proxyMethod(const char* name, std::uint32_t kind = kInvokeMethod)
{
    return decltype(detail::entryFor<detail::FunctionCall<function>>(function))::named(name, kind);
}

/// A method that calls a lambda without captures, whose first parameter is the proxy.
template <class Body>
constexpr proxyMethodDescS proxyMethod(const char* name, Body, std::uint32_t kind = kInvokeMethod)
{
    using Entry = decltype(detail::entryFor<Body>(+std::declval<Body>()));
    return Entry::named(name, kind);
}

/// A property that is read through a member function.
template <auto member>
constexpr proxyMethodDescS proxyProperty(const char* name)
{
    return proxyMethod<member>(name, kInvokePropertyGet);
}

/// The description of `Proxy`, which inherits the methods of `Bases`. It refers to `methods`, which must be static.
template <std::derived_from<proxyObjectC> Proxy, class... Bases>
proxyClassDescS proxyClass(const char* name, std::span<const proxyMethodDescS> methods = {})
{
    static const std::array<const proxyClassDescS*, sizeof...(Bases)> bases{&Bases::staticDescription()...};
    return {name, [](proxyObjectC* object) -> void* { return static_cast<Proxy*>(object); }, bases, methods};
}

} // namespace ovarin
