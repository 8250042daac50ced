#pragma once

#include "libs/TRovCore/loader/values/mzComVariantC.h"

#include <initializer_list>

namespace ovarin {

/// A copy of one element that writes through to its array when it is assigned. It must not outlive the array.
/// Beyond the end of the array it is empty, and assigning it changes nothing.
class mzComVariantArrayElementC : public mzComVariantC {
public:
    mzComVariantArrayElementC(const mzComVariantArrayElementC&) = default;
    ~mzComVariantArrayElementC() = default;

    mzComVariantArrayElementC& operator=(const mzComVariantC& value);
    mzComVariantArrayElementC& operator=(const mzComVariantArrayElementC& other);

private:
    friend class mzComVariantArrayC;

    mzComVariantArrayElementC(mzVariantArrayHandle array, std::uint32_t index);
    void read();

    mzVariantArrayHandle array_;
    std::uint32_t index_;
};

/// A list of variants, such as the arguments of a call: `object._invoke("Open", {name, 1})`.
/// A move leaves the source empty.
class mzComVariantArrayC {
public:
    mzComVariantArrayC();
    mzComVariantArrayC(std::initializer_list<mzComVariantC> elements);
    mzComVariantArrayC(const mzComVariantArrayC& other);
    mzComVariantArrayC(mzComVariantArrayC&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~mzComVariantArrayC();

    mzComVariantArrayC& operator=(const mzComVariantArrayC& other);
    mzComVariantArrayC& operator=(mzComVariantArrayC&& other) noexcept;

    int size() const;
    /// New elements are empty. A negative count fails.
    mzStatus resize(int count);
    mzStatus append(const mzComVariantC& value);
    mzStatus removeAt(int index);

    mzComVariantArrayElementC operator[](int index);
    /// A copy of the element; empty beyond the end.
    mzComVariantC operator[](int index) const;

    /// For passing the array to a service by reference. Zero when there is no array service.
    const mzVariantArrayHandle& handle() const;
    mzVariantArrayHandle& handle();

private:
    /// Calls a service operation on this array.
    template <class Operation, class... Arguments>
    mzStatus call(Operation operation, Arguments&&... arguments) const;

    /// Zero after a move or a failed service call; `handle()` then makes an empty array.
    mutable mzVariantArrayHandle handle_{};
};

} // namespace ovarin
