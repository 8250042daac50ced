#pragma once

#include "libs/TRovCore/api/Handles.h"
#include "standins/runtime/HandleTable.h"
#include "standins/runtime/Lifetime.h"

#include <string>
#include <variant>
#include <vector>

// What the handles stand for.

namespace ovarin::standin {

struct Value;
using Array = std::vector<Value>;

struct Value {
    std::variant<std::monostate, bool, std::int32_t, double, std::u16string, mzComPtrC, Array> content;

    void clear() { content = std::monostate{}; }

    /// Null when the value is of another type.
    template <class T>
    const T* as() const
    {
        return std::get_if<T>(&content);
    }
};

inline auto& strings()
{
    return immortal<HandleTable<mzStringHandle, std::u16string, HandleKind::string>>();
}

inline auto& variants()
{
    return immortal<HandleTable<mzVariantHandle, Value, HandleKind::variant>>();
}

inline auto& arrays()
{
    return immortal<HandleTable<mzVariantArrayHandle, Array, HandleKind::array>>();
}

inline auto& paths()
{
    return immortal<HandleTable<mzPathHandle, std::u16string, HandleKind::path>>();
}

} // namespace ovarin::standin
