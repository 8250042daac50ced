#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"
#include "libs/host/Point3d.h"
#include "libs/platform/Variant.h"

#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

/// How our values travel to the host and back. Objects are added by `IDispatchPtr`.
namespace ovarin::detail {

/// Stands for an optional argument that is left out.
struct Omitted {};

template <class Number>
requires std::is_arithmetic_v<Number> Variant toHost(Number number)
{
    return Variant(number);
}

template <class Enumeration>
requires std::is_enum_v<Enumeration> Variant toHost(Enumeration value)
{
    return Variant(static_cast<std::int32_t>(value));
}

inline Variant toHost(Omitted)
{
    return Variant::missing();
}

inline Variant toHost(Variant value)
{
    return value;
}

Variant toHost(const mzComStringC& text);
Variant toHost(const Point3d& point);

// Each reader leaves `result` alone and answers DISP_E_TYPEMISMATCH when the value is of another kind or does not fit.

HRESULT fromHost(const Variant& value, bool& result);
HRESULT fromHost(const Variant& value, std::int32_t& result);
HRESULT fromHost(const Variant& value, std::uint32_t& result);
HRESULT fromHost(const Variant& value, std::int64_t& result);
HRESULT fromHost(const Variant& value, double& result);
HRESULT fromHost(const Variant& value, mzComStringC& result);
HRESULT fromHost(const Variant& value, Variant& result);
/// Answers E_INVALIDARG for anything but an array of at least three doubles.
HRESULT fromHost(const Variant& value, Point3d& result);

} // namespace ovarin::detail
