#pragma once

#include "libs/TRovCore/loader/engine/mzIDispatchC.h"

#include <typeinfo>

namespace ovarin {

/// A call first looks for a method that takes its arguments as they are, and only then for one that takes them
/// converted.
enum class ProxyPass { exact, converting };

/// Turns an argument into a method's parameter of type `T`.
template <class T>
struct proxyAutoTypeCastT {
    /// Throws proxyAutoTypeCastExceptionC when the argument does not fit.
    static T cast(const mzComVariantC& argument, ProxyPass pass);
};

// Where a text or a number is wanted, an object stands for its default value.

template <>
mzComStringC proxyAutoTypeCastT<mzComStringC>::cast(const mzComVariantC& argument, ProxyPass pass);

template <>
int proxyAutoTypeCastT<int>::cast(const mzComVariantC& argument, ProxyPass pass);

/// A flag travels as an integer.
template <>
bool proxyAutoTypeCastT<bool>::cast(const mzComVariantC& argument, ProxyPass pass);

/// A script's symbol reference stands for the object behind it. The result is never empty.
template <>
mzIDispatchC proxyAutoTypeCastT<mzIDispatchC>::cast(const mzComVariantC& argument, ProxyPass pass);

/// `object` as a result or an argument: what it answers for "mzIUnknown", or an empty value.
mzComVariantC objectValue(const mzComPtrC& object);

// The parameter kinds "any" and "list of any". They have a name in messages, and no conversion.
class proxyAutoTypeCastC {};
class proxyAutoParaListC {};

/// The type of a method's result or of one of its parameters.
struct proxyTypeEntryS {
    const std::type_info* pointerType;

    template <class T>
    static constexpr proxyTypeEntryS of()
    {
        return {&typeid(T*)};
    }

    /// What messages call the type: "int", "string", "object", ...
    mzComStringC typeName() const;
};

} // namespace ovarin
