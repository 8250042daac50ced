#include "libs/platform/Variant.h"

#include "libs/platform/Bstr.h"
#include "libs/platform/ComError.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>

namespace ovarin {

Variant::Variant(bool flag) noexcept
{
    value_.vt = VT_BOOL;
    value_.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(std::int16_t number) noexcept
{
    value_.vt = VT_I2;
    value_.iVal = number;
}

Variant::Variant(std::int32_t number) noexcept
{
    value_.vt = VT_I4;
    value_.lVal = number;
}

Variant::Variant(std::uint32_t number) noexcept
{
    value_.vt = VT_UI4;
    value_.ulVal = number;
}

Variant::Variant(std::int64_t number) noexcept
{
    value_.vt = VT_I8;
    value_.llVal = number;
}

Variant::Variant(double number) noexcept
{
    value_.vt = VT_R8;
    value_.dblVal = number;
}

Variant::Variant(std::u16string_view text)
{
    value_.bstrVal = Bstr(text).detach();
    value_.vt = VT_BSTR;
}

Variant::Variant(IDispatch* object) noexcept
{
    value_.vt = VT_DISPATCH;
    value_.pdispVal = ComPtr<IDispatch>(object).detach();
}

Variant Variant::missing() noexcept
{
    Variant result;
    result.value_.vt = VT_ERROR;
    result.value_.scode = DISP_E_PARAMNOTFOUND;
    return result;
}

Variant Variant::copyOf(const VARIANT& value)
{
    VARIANT source = value; // The system's declaration lacks the const.
    Variant result;
    throwIfFailed(VariantCopyInd(&result.value_, &source));
    return result;
}

template <class Element>
Element* Variant::becomeArray(VARTYPE elementType, std::size_t count)
{
    value_.parray = SafeArrayCreateVector(elementType, 0, static_cast<ULONG>(count));
    if (!value_.parray) {
        throw std::bad_alloc();
    }
    value_.vt = static_cast<VARTYPE>(VT_ARRAY | elementType);
    return static_cast<Element*>(value_.parray->pvData);
}

Variant Variant::arrayOf(std::span<const double> numbers)
{
    Variant result;
    std::copy(numbers.begin(), numbers.end(), result.becomeArray<double>(VT_R8, numbers.size()));
    return result;
}

Variant Variant::arrayOf(std::span<const std::int32_t> numbers)
{
    Variant result;
    std::copy(numbers.begin(), numbers.end(), result.becomeArray<std::int32_t>(VT_I4, numbers.size()));
    return result;
}

Variant Variant::arrayOf(std::span<const std::int64_t> numbers)
{
    Variant result;
    std::copy(numbers.begin(), numbers.end(), result.becomeArray<std::int64_t>(VT_I8, numbers.size()));
    return result;
}

Variant Variant::arrayOf(std::span<const ComPtr<IDispatch>> objects)
{
    Variant result;
    std::transform(objects.begin(), objects.end(), result.becomeArray<IDispatch*>(VT_DISPATCH, objects.size()),
                   [](ComPtr<IDispatch> copy) { return copy.detach(); });
    return result;
}

Variant Variant::arrayOf(std::span<const Variant> values)
{
    Variant result;
    std::transform(values.begin(), values.end(), result.becomeArray<VARIANT>(VT_VARIANT, values.size()),
                   [](Variant copy) { return copy.detach(); });
    return result;
}

Variant Variant::tableOf(const TextPairs& rows)
{
    std::array<SAFEARRAYBOUND, 2> bounds{{{static_cast<ULONG>(rows.size()), 0}, {2, 0}}};
    Variant result;
    result.value_.parray = SafeArrayCreate(VT_BSTR, 2, bounds.data());
    if (!result.value_.parray) {
        throw std::bad_alloc();
    }
    result.value_.vt = VT_ARRAY | VT_BSTR;
    auto* cells = static_cast<BSTR*>(result.value_.parray->pvData);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        cells[row] = Bstr(rows[row].first).detach();
        cells[rows.size() + row] = Bstr(rows[row].second).detach();
    }
    return result;
}

VARIANT* Variant::put() noexcept
{
    VariantClear(&value_);
    return &value_;
}

VARIANT Variant::reference() noexcept
{
    const bool untyped = type() == VT_EMPTY;
    VARIANT result{};
    result.vt = static_cast<VARTYPE>(VT_BYREF | (untyped ? VARTYPE{VT_VARIANT} : type()));
    result.byref = untyped ? static_cast<void*>(&value_) : static_cast<void*>(&value_.byref);
    return result;
}

std::optional<bool> Variant::toBool() const noexcept
{
    if (type() == VT_BOOL) {
        return value_.boolVal != VARIANT_FALSE;
    }
    const auto number = toInteger();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<std::int64_t> Variant::toInteger() const noexcept
{
    switch (type()) {
    case VT_I2: return value_.iVal;
    case VT_I4:
    case VT_INT: return value_.lVal;
    case VT_UI4: return value_.ulVal;
    case VT_I8: return value_.llVal;
    default: return std::nullopt;
    }
}

std::optional<double> Variant::toDouble() const noexcept
{
    if (type() == VT_R8) {
        return value_.dblVal;
    }
    const auto number = toInteger();
    return number ? std::optional(static_cast<double>(*number)) : std::nullopt;
}

std::optional<std::u16string_view> Variant::toText() const
{
    return type() == VT_BSTR ? std::optional(viewOf(value_.bstrVal)) : std::nullopt;
}

std::optional<ComPtr<IDispatch>> Variant::toObject() const
{
    if (type() == VT_DISPATCH) {
        return ComPtr<IDispatch>(value_.pdispVal);
    }
    if (type() != VT_UNKNOWN) {
        return std::nullopt;
    }
    ComPtr<IDispatch> object;
    if (value_.punkVal && FAILED(ComPtr<IUnknown>(value_.punkVal).query(IID_IDispatch, object))) {
        return std::nullopt;
    }
    return object;
}

const SAFEARRAY* Variant::vector() const noexcept
{
    const bool isArray = (type() & (VT_ARRAY | VT_BYREF)) == VT_ARRAY;
    return isArray && value_.parray && value_.parray->cDims == 1 ? value_.parray : nullptr;
}

std::optional<std::vector<Variant>> Variant::toArray() const
{
    const SAFEARRAY* array = vector();
    if (!array) {
        return std::nullopt;
    }
    std::vector<Variant> elements;
    elements.reserve(array->rgsabound[0].cElements);
    VARIANT reference{};
    reference.vt = static_cast<VARTYPE>((type() & VT_TYPEMASK) | VT_BYREF);
    for (std::size_t index = 0; index < array->rgsabound[0].cElements; ++index) {
        reference.byref = static_cast<std::byte*>(array->pvData) + index * array->cbElements;
        elements.push_back(copyOf(reference));
    }
    return elements;
}

std::optional<Variant::TextPairs> Variant::toTable() const
{
    if (type() != (VT_ARRAY | VT_BSTR) || !value_.parray || value_.parray->cDims != 2) {
        return std::nullopt;
    }
    // An array keeps its bounds in reverse order, and its cells column by column.
    const SAFEARRAYBOUND* bounds = value_.parray->rgsabound;
    if (bounds[0].cElements < 2) {
        return std::nullopt;
    }
    const std::size_t rowCount = bounds[1].cElements;
    const auto* cells = static_cast<const BSTR*>(value_.parray->pvData);
    TextPairs rows;
    for (std::size_t row = 0; row < rowCount; ++row) {
        rows.emplace_back(viewOf(cells[row]), viewOf(cells[rowCount + row]));
    }
    return rows;
}

std::span<const double> Variant::doubles() const noexcept
{
    const SAFEARRAY* array = vector();
    if (!array || type() != (VT_ARRAY | VT_R8)) {
        return {};
    }
    return {static_cast<const double*>(array->pvData), array->rgsabound[0].cElements};
}

} // namespace ovarin
