#pragma once

#include "libs/platform/Text.h"

#include <map>
#include <string>
#include <string_view>

namespace ovarin {

/// Variables whose names match without regard to case. A variable with an empty value is still a known one.
class VariableTable {
public:
    void set(std::u16string_view name, std::u16string_view value) { values_[platform::toLower(name)] = value; }

    /// Leaves `value` alone when the name is unknown.
    bool find(std::u16string_view name, std::u16string& value) const
    {
        const auto entry = values_.find(platform::toLower(name));
        if (entry == values_.end())
            return false;
        value = entry->second;
        return true;
    }

private:
    std::map<std::u16string, std::u16string> values_;
};

} // namespace ovarin
