#include "libs/host/Marshalling.h"

#include <array>
#include <optional>

namespace ovarin::detail {
namespace {

template <class Value, class Result>
HRESULT store(const std::optional<Value>& value, Result& result)
{
    if (!value) {
        return DISP_E_TYPEMISMATCH;
    }
    result = static_cast<Result>(*value);
    return S_OK;
}

template <class Integer>
HRESULT storeInteger(const Variant& value, Integer& result)
{
    const auto number = value.toInteger();
    return number && std::in_range<Integer>(*number) ? store(number, result) : DISP_E_TYPEMISMATCH;
}

} // namespace

Variant toHost(const mzComStringC& text)
{
    return Variant(text.toU16String());
}

Variant toHost(const Point3d& point)
{
    return Variant::arrayOf(std::array{point.x, point.y, point.z});
}

HRESULT fromHost(const Variant& value, bool& result)
{
    return store(value.toBool(), result);
}

HRESULT fromHost(const Variant& value, std::int32_t& result)
{
    return storeInteger(value, result);
}

HRESULT fromHost(const Variant& value, std::uint32_t& result)
{
    return storeInteger(value, result);
}

HRESULT fromHost(const Variant& value, std::int64_t& result)
{
    return storeInteger(value, result);
}

HRESULT fromHost(const Variant& value, double& result)
{
    return store(value.toDouble(), result);
}

HRESULT fromHost(const Variant& value, mzComStringC& result)
{
    return store(value.toText(), result);
}

HRESULT fromHost(const Variant& value, Variant& result)
{
    result = value;
    return S_OK;
}

HRESULT fromHost(const Variant& value, Point3d& result)
{
    const std::span<const double> coordinates = value.doubles();
    if (coordinates.size() < 3) {
        return E_INVALIDARG;
    }
    result = {coordinates[0], coordinates[1], coordinates[2]};
    return S_OK;
}

} // namespace ovarin::detail
