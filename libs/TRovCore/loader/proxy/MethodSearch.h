#pragma once

#include "libs/TRovCore/loader/proxy/proxyArgListS.h"
#include "libs/TRovCore/loader/proxy/proxyObjectC.h"

#include <optional>
#include <string_view>

// Finds the method that a call means. A `kind` is the low four bits of the call's flags.

namespace ovarin::detail {

/// Whether the method that the class has under this name and kind carries `bit` in its own kind.
bool methodHasKindBit(const proxyClassDescS& description, std::u16string_view name, std::uint32_t kind,
                      std::uint32_t bit);

/// Runs the method of `object` that fits, and returns its result; nothing when none fits.
///
/// As scripts expect, a call that fits no method is passed on to the object that a property of that name, or the
/// default method, yields. Exceptions of method code reach the caller, but for those of a mismatched argument.
std::optional<mzComVariantC> resolveCall(proxyObjectC& object, std::u16string_view name, std::uint32_t kind,
                                         proxyArgListS& arguments);

} // namespace ovarin::detail
