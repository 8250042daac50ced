#pragma once

#include "libs/TRovCore/api/mzComPtrC.h"
#include "libs/TRovCore/loader/values/mzComStringC.h"

#include <concepts>
#include <utility>

namespace ovarin {

class mzComVariantArrayC;
class mzIDispatchC;

/// An argument, result or option value of the runtime: nothing, or an integer, a floating-point number, a bool,
/// a text, an object or an array. Assign any of these through the constructors. A move leaves the source empty.
///
/// A read returns the service's status; when it fails, its out value is left empty (0, false, no text, no object).
class mzComVariantC {
public:
    mzComVariantC();
    mzComVariantC(int value);
    mzComVariantC(double value);
    mzComVariantC(const char* text) : mzComVariantC(mzComStringC(text)) {}
    mzComVariantC(const char16_t* text) : mzComVariantC(mzComStringC(text)) {}
    mzComVariantC(const mzComStringC& text);
    mzComVariantC(mzIUnknown* object);
    mzComVariantC(const mzComPtrC& object) : mzComVariantC(object.iface()) {}
    explicit mzComVariantC(const mzComVariantArrayC& array);

    /// A template, so that no pointer or number turns into a bool by accident.
    template <std::same_as<bool> Bool>
    mzComVariantC(Bool value) : mzComVariantC()
    {
        setBool(value);
    }

    mzComVariantC(const mzComVariantC& other);
    mzComVariantC(mzComVariantC&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~mzComVariantC();

    mzComVariantC& operator=(const mzComVariantC& other);
    mzComVariantC& operator=(mzComVariantC&& other) noexcept;
    mzComVariantC& operator=(const mzComVariantArrayC& array);

    mzStatus setBool(bool value);
    mzStatus setInt(int value);
    mzStatus setString(const mzComStringC& text);
    mzStatus setObject(const mzComPtrC& object);
    void clear();

    bool isValid() const;
    bool isEmpty() const { return !isValid(); }
    /// True only for a value held as an integer; `getInt` takes more.
    bool isInt() const;

    mzStatus asInt(int& value) const;
    /// The strict text read: the value must be a text.
    mzStatus asString(mzComStringC& text) const;
    mzStatus asArray(mzComVariantArrayC& array) const;
    mzStatus asObject(mzComPtrC& object) const;
    /// Succeeds only for a bool.
    mzStatus getBool(bool& value) const;
    /// Converts, also from a text such as "1".
    mzStatus getInt(int& value) const;
    /// Converts whatever the service can turn into text.
    mzStatus getString(mzComStringC& text) const;
    mzStatus getObject(mzComPtrC& object) const;

    /// The text form of any value.
    mzComStringC toString() const;
    /// What `asString` reads.
    mzComStringC toStringValue() const;
    mzComStringC typeName() const;
    mzComStringC toDebugString() const;

    /// The value behind a readable script symbol reference; any other value as it is.
    mzComVariantC resolveSymbolRef() const;

    // These two are late-bound calls, and come with engine/mzIDispatchC.h.

    /// Empty when no object is held or it does not answer "mzIDispatch".
    mzIDispatchC toDispatch() const;
    /// The default value of a dispatch object; any other value as it is.
    mzComVariantC unwrapObject() const;

    /// For passing the variant to a service by reference. Zero when there is no variant service.
    const mzVariantHandle& handle() const;

private:
    friend class mzComVariantArrayElementC;

    explicit mzComVariantC(mzVariantHandle owned) : handle_(owned) {}

    /// Calls a service operation on this value.
    template <class Operation, class... Arguments>
    mzStatus call(Operation operation, Arguments&&... arguments) const;
    /// The text that a service operation writes into its last argument; empty when it fails.
    template <class Operation>
    mzComStringC textBy(Operation operation) const;

    /// Zero after a move or a failed service call; `handle()` then makes an empty variant.
    mutable mzVariantHandle handle_{};
};

} // namespace ovarin
