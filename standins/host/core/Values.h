#pragma once

#include "libs/platform/Variant.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

/// The host keeps every value as JSON, and texts as UTF-8.
namespace ovarin::standin::cad {

using Json = nlohmann::json;

/// Ends the running call with a failure.
[[noreturn]] void refuse(const std::string& reason, HRESULT code = E_INVALIDARG);

/// Flags, numbers, texts and arrays of doubles; null for anything else.
Json toJson(const Variant& value);
Variant toVariant(const Json& value);

/// Knows the letters of Latin-1.
std::string inCapitals(std::string_view text);
/// Names of members, blocks, layers and commands are compared without regard to case.
bool isSameName(std::string_view first, std::string_view second);

} // namespace ovarin::standin::cad
