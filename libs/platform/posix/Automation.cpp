#include "libs/platform/posix/Automation.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

/// A string is preceded by its length in bytes.
constexpr std::size_t kLengthPrefix = sizeof(std::uint32_t);

/// The size of one value of `type`; 0 for a type that we do not know.
ULONG sizeOf(VARTYPE type)
{
    if ((type & VT_ARRAY) != 0) {
        return sizeof(void*);
    }
    switch (type) {
    case VT_I2:
    case VT_BOOL: return sizeof(std::int16_t);
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_ERROR: return sizeof(std::int32_t);
    case VT_I8:
    case VT_R8: return sizeof(std::int64_t);
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN: return sizeof(void*);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
    }
}

std::size_t countOf(const SAFEARRAY& array)
{
    return std::size_t{array.rgsabound[0].cElements} * (array.cDims == 2 ? array.rgsabound[1].cElements : 1);
}

void* elementOf(const SAFEARRAY& array, std::size_t index)
{
    return static_cast<std::byte*>(array.pvData) + index * array.cbElements;
}

/// A zero-filled array with the element type and the bounds of `shape`.
SAFEARRAY* allocateLike(const SAFEARRAY& shape)
{
    auto* array = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY) + countOf(shape) * shape.cbElements));
    if (array) {
        *array = shape;
        array->pvData = array + 1;
    }
    return array;
}

/// Frees what the value of `type` at `place` owns.
void release(VARTYPE type, void* place)
{
    if (type == VT_BSTR) {
        SysFreeString(*static_cast<BSTR*>(place));
    } else if (type == VT_DISPATCH || type == VT_UNKNOWN) {
        if (IUnknown* object = *static_cast<IUnknown**>(place)) {
            object->Release();
        }
    } else if (type == VT_VARIANT) {
        VariantClear(static_cast<VARIANT*>(place));
    } else if ((type & (VT_ARRAY | VT_BYREF)) == VT_ARRAY) {
        SafeArrayDestroy(*static_cast<SAFEARRAY**>(place));
    }
}

HRESULT copyArray(const SAFEARRAY* source, SAFEARRAY*& target);

/// Makes the zero-filled place `to` a deep copy of the value of `type` at `from`.
HRESULT copyValue(VARTYPE type, const void* from, void* to)
{
    if (type == VT_VARIANT) {
        return VariantCopyInd(static_cast<VARIANT*>(to), static_cast<const VARIANT*>(from));
    }
    if ((type & VT_ARRAY) != 0) {
        return copyArray(*static_cast<SAFEARRAY* const*>(from), *static_cast<SAFEARRAY**>(to));
    }
    if (type == VT_BSTR) {
        BSTR text = *static_cast<const BSTR*>(from);
        BSTR copy = SysAllocStringLen(text, SysStringLen(text));
        *static_cast<BSTR*>(to) = copy;
        return copy ? S_OK : E_OUTOFMEMORY;
    }
    std::memcpy(to, from, sizeOf(type));
    if (type == VT_DISPATCH || type == VT_UNKNOWN) {
        if (IUnknown* object = *static_cast<IUnknown**>(to)) {
            object->AddRef();
        }
    }
    return S_OK;
}

HRESULT copyArray(const SAFEARRAY* source, SAFEARRAY*& target)
{
    if (!source) {
        return S_OK;
    }
    target = allocateLike(*source);
    HRESULT result = target ? S_OK : E_OUTOFMEMORY;
    for (std::size_t index = 0; index < countOf(*source) && SUCCEEDED(result); ++index) {
        result = copyValue(source->elementType, elementOf(*source, index), elementOf(*target, index));
    }
    return result;
}

} // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length)
{
    if (length > UINT32_MAX / sizeof(OLECHAR)) {
        return nullptr;
    }
    const auto bytes = static_cast<std::uint32_t>(length * sizeof(OLECHAR));
    auto* block = static_cast<std::byte*>(std::calloc(1, kLengthPrefix + bytes + sizeof(OLECHAR)));
    if (!block) {
        return nullptr;
    }
    std::memcpy(block, &bytes, kLengthPrefix);
    if (text) {
        std::memcpy(block + kLengthPrefix, text, bytes);
    }
    return reinterpret_cast<BSTR>(block + kLengthPrefix);
}

UINT SysStringLen(BSTR text)
{
    std::uint32_t bytes = 0;
    if (text) {
        std::memcpy(&bytes, reinterpret_cast<std::byte*>(text) - kLengthPrefix, kLengthPrefix);
    }
    return static_cast<UINT>(bytes / sizeof(OLECHAR));
}

void SysFreeString(BSTR text)
{
    if (text) {
        std::free(reinterpret_cast<std::byte*>(text) - kLengthPrefix);
    }
}

SAFEARRAY* SafeArrayCreate(VARTYPE elementType, UINT dimensions, SAFEARRAYBOUND* bounds)
{
    SAFEARRAY shape{static_cast<WORD>(dimensions), elementType, sizeOf(elementType), nullptr, {}};
    if (shape.cbElements == 0 || dimensions == 0 || dimensions > std::size(shape.rgsabound)) {
        return nullptr;
    }
    std::reverse_copy(bounds, bounds + dimensions, shape.rgsabound);
    return allocateLike(shape);
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE elementType, LONG lowerBound, ULONG count)
{
    SAFEARRAYBOUND bound{count, lowerBound};
    return SafeArrayCreate(elementType, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
    if (array) {
        for (std::size_t index = 0; index < countOf(*array); ++index) {
            release(array->elementType, elementOf(*array, index));
        }
        std::free(array);
    }
    return S_OK;
}

void VariantInit(VARIANT* value)
{
    *value = {};
}

HRESULT VariantClear(VARIANT* value)
{
    if (value->vt != VT_VARIANT) {
        release(value->vt, &value->byref);
    }
    VariantInit(value);
    return S_OK;
}

HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source)
{
    const bool indirect = (source->vt & VT_BYREF) != 0;
    const auto type = static_cast<VARTYPE>(source->vt & ~VT_BYREF);
    if (indirect && !source->byref) {
        return E_INVALIDARG;
    }
    if (type == VT_VARIANT) {
        return indirect ? VariantCopyInd(target, source->pvarVal) : DISP_E_BADVARTYPE;
    }
    VARIANT copy{};
    copy.vt = type;
    const HRESULT result = copyValue(type, indirect ? source->byref : &source->byref, &copy.byref);
    if (FAILED(result)) {
        VariantClear(&copy);
    }
    VariantClear(target);
    *target = copy;
    return result;
}
