#pragma once

#include "libs/platform/ole.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace ovarin {

/// Owns one reference to a COM object, or nothing.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) noexcept {}

    /// Adds a reference of its own; the caller keeps the one it has.
    ComPtr(T* object) noexcept : object_(object)
    {
        if (object_) {
            object_->AddRef();
        }
    }

    /// Takes over a reference that the caller would have had to release.
    static ComPtr adopt(T* object) noexcept
    {
        ComPtr owner;
        owner.object_ = object;
        return owner;
    }

    ComPtr(const ComPtr& other) noexcept : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(other.detach()) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> ComPtr(ComPtr<Derived> other)
    noexcept : object_(other.detach()) {}

    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    ~ComPtr() { reset(); }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }
    friend bool operator==(const ComPtr&, const ComPtr&) = default;

    void reset() noexcept
    {
        if (T* object = detach()) {
            object->Release();
        }
    }

    /// Empties the pointer and gives its address, for a call that returns a reference through it.
    T** put() noexcept
    {
        reset();
        return &object_;
    }

    /// Hands the reference to the caller.
    [[nodiscard]] T* detach() noexcept { return std::exchange(object_, nullptr); }

    /// Asks the object for the interface `id`, which must be that of `Other`. E_POINTER when empty.
    template <class Other>
    HRESULT query(REFIID id, ComPtr<Other>& result) const
    {
        void* found = nullptr;
        const HRESULT code = object_ ? object_->QueryInterface(id, &found) : E_POINTER;
        result = ComPtr<Other>::adopt(SUCCEEDED(code) ? static_cast<Other*>(found) : nullptr);
        return code;
    }

private:
    T* object_ = nullptr;
};

} // namespace ovarin
