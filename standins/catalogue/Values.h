// Between the runtime's values and those that the stand-in catalogue works with: UTF-8 text and JSON.
#pragma once

#include "libs/TRovCore/api/mzIDispatch.h"
#include "libs/TRovCore/loader/values/mzComVariantArrayC.h"

#include <nlohmann/json.hpp>

#include <string>

namespace ovarin::standin {

using Dispatch = mzComPtrT<mzIDispatch>;

std::string textOf(const mzComStringC& text);
mzComStringC runtimeText(const std::string& text);

/// An object becomes the text "<Class>", or "<object>" when it is not the catalogue's.
nlohmann::json toJson(const mzComVariantC& value);
/// Throws for a JSON object.
mzComVariantC toVariant(const nlohmann::json& value);
mzComVariantArrayC toVariantArray(const nlohmann::json& values);

/// The descriptions along the chain, joined by ": ".
std::string describe(const mzComPtrT<mzIException>& exception);

/// A late-bound call into the plug-in. Throws std::runtime_error when it fails or `object` is empty.
mzComVariantC invoke(const Dispatch& object, const std::string& member, const mzComVariantArrayC& arguments = {},
                     std::uint32_t kind = kInvokeMethod);

} // namespace ovarin::standin
