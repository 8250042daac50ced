#pragma once

#include "libs/TRovCore/loader/engine/mzIDispatchC.h"

#include <optional>

// Late-bound calls on the catalogue's objects, with typed results.

namespace ovarin::TRovCadComm {

/// The running service of that name. When there is none, that is traced as an error and the result is empty.
mzIDispatchC getService(const char* name);

/// The value as a `T`, or nothing. An `int` is converted from whatever reads as one. A `bool`, an `mzComStringC` and
/// an `mzIDispatchC` must be held as such.
template <class T>
std::optional<T> valueAs(const mzComVariantC& value);

template <>
std::optional<int> valueAs(const mzComVariantC& value);
template <>
std::optional<bool> valueAs(const mzComVariantC& value);
template <>
std::optional<mzComStringC> valueAs(const mzComVariantC& value);
template <>
std::optional<mzIDispatchC> valueAs(const mzComVariantC& value);

/// Calls a method and returns its result. A failure is shown to the user and gives nothing.
std::optional<mzComVariantC> call(const mzIDispatchC& object, const char* method,
                                  const mzComVariantArrayC& arguments = {});

/// Tells the user that the call just made gave a result of the wrong type.
void showConversionError(const mzIDispatchC& object, const char* method, const mzComVariantArrayC& arguments);

/// Like `call`, where a result that is no `T` is a failure too.
template <class T>
std::optional<T> callFor(const mzIDispatchC& object, const char* method, const mzComVariantArrayC& arguments = {})
{
    const std::optional<mzComVariantC> result = call(object, method, arguments);
    if (!result)
        return std::nullopt;

    std::optional<T> value = valueAs<T>(*result);
    if (!value)
        showConversionError(object, method, arguments);
    return value;
}

/// Calls a method and shows nothing: a failure, or a result that is no `T`, gives 0, false or an empty value.
template <class T>
T callQuietly(const mzIDispatchC& object, const char* method, const mzComVariantArrayC& arguments = {})
{
    return valueAs<T>(object._invoke(method, arguments)).value_or(T());
}

} // namespace ovarin::TRovCadComm
