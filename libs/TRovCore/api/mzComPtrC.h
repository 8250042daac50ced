#pragma once

#include "libs/TRovCore/api/mzIUnknown.h"

#include <atomic>
#include <concepts>

namespace ovarin {

/// Holds one reference to an interface, or nothing.
/// When two threads assign the same holder at once, one value stays and the other is released.
class mzComPtrC {
public:
    constexpr mzComPtrC() = default;
    mzComPtrC(mzIUnknown* object) { assign(object); }
    mzComPtrC(const mzComPtrC& other) { assign(other.iface()); }
    mzComPtrC(mzComPtrC&& other) noexcept : held_(other.held_.exchange(nullptr)) {}
    ~mzComPtrC() { detach(); }

    mzComPtrC& operator=(mzIUnknown* object)
    {
        assign(object);
        return *this;
    }

    mzComPtrC& operator=(const mzComPtrC& other)
    {
        if (this != &other) {
            assign(other.iface());
        }
        return *this;
    }

    mzComPtrC& operator=(mzComPtrC&& other) noexcept
    {
        releaseIfSet(held_.exchange(other.held_.exchange(nullptr)));
        return *this;
    }

    /// Holds what `object` answers for "mzIUnknown"; nothing when it is null or does not answer.
    void assignUnknown(mzIUnknown* object)
    {
        mzComPtrC unknown;
        const bool answered = object != nullptr && object->queryInterface(mzIUnknown::kId, unknown) == kStatusOk;
        assign(answered ? unknown.iface() : nullptr);
    }

    /// Empties the holder and releases what it held.
    void detach() { releaseIfSet(held_.exchange(nullptr)); }

    mzIUnknown* iface() const { return held_.load(); }
    mzIUnknown* operator->() const { return iface(); }
    bool isValid() const { return iface() != nullptr; }
    explicit operator bool() const { return isValid(); }

private:
    static void releaseIfSet(mzIUnknown* object)
    {
        if (object != nullptr) {
            object->release();
        }
    }

    void assign(mzIUnknown* object)
    {
        mzIUnknown* before = held_.load();
        if (before == object) {
            return;
        }
        if (object != nullptr) {
            object->addRef();
        }
        releaseIfSet(held_.compare_exchange_strong(before, object) ? before : object);
    }

    std::atomic<mzIUnknown*> held_{nullptr};
};

/// The same holder, typed. It may be passed as the out holder of a query for `Interface::kId`.
template <class Interface>
class mzComPtrT : public mzComPtrC {
public:
    constexpr mzComPtrT() = default;
    mzComPtrT(Interface* object) : mzComPtrC(object) {}

    /// Queries `other` for the interface; empty when it is empty or does not answer.
    explicit mzComPtrT(const mzComPtrC& other)
    {
        if (other && other->queryInterface(Interface::kId, *this) != kStatusOk) {
            detach();
        }
    }

    mzComPtrT& operator=(Interface* object)
    {
        mzComPtrC::operator=(object);
        return *this;
    }

    Interface* iface() const { return static_cast<Interface*>(mzComPtrC::iface()); }
    Interface* operator->() const { return iface(); }
};

/// The body of a `queryInterface` that hands out one interface: answers "mzIUnknown" and `Interface::kId`
/// with `self`, and empties `out` for everything else.
template <std::derived_from<mzIUnknown> Interface>
mzStatus answerQuery(Interface* self, const mzIIDS& id, mzComPtrC& out)
{
    const bool known = id == Interface::kId || id == mzIUnknown::kId;
    out = known ? self : nullptr;
    return known ? kStatusOk : kStatusFailed;
}

} // namespace ovarin
