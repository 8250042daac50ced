#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace ovarin::standin {

/// Where `actual` departs from the partial description `expected`, one line for each place; none when it matches.
/// docs/scenarios.md has the rules. Throws for an operator that is unknown or misused.
std::vector<std::string> differences(const nlohmann::json& expected, const nlohmann::json& actual);

/// JSON text, whatever bytes the texts in `value` hold. A negative `indent` gives one line.
std::string printed(const nlohmann::json& value, int indent = -1);

} // namespace ovarin::standin
