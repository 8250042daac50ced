#pragma once

#include "libs/TRovCore/api/mzComPtrC.h"

#include <atomic>
#include <concepts>
#include <utility>

namespace ovarin {

/// Holds one reference to an object of a concrete component class, or nothing.
/// When two threads assign the same holder at once, one value stays and the other is released.
template <class Object>
class mzComObjPtrT {
public:
    constexpr mzComObjPtrT() = default;
    mzComObjPtrT(Object* object) { assign(object); }
    mzComObjPtrT(const mzComObjPtrT& other) { assign(other.get()); }
    mzComObjPtrT(mzComObjPtrT&& other) noexcept : held_(other.held_.exchange(nullptr)) {}
    ~mzComObjPtrT() { detach(); }

    mzComObjPtrT& operator=(mzComObjPtrT other) noexcept
    {
        releaseIfSet(held_.exchange(other.held_.exchange(nullptr)));
        return *this;
    }

    void assign(Object* object)
    {
        if (object != nullptr) {
            object->addRef();
        }
        releaseIfSet(held_.exchange(object));
    }

    /// Empties the holder and releases what it held.
    void detach() { releaseIfSet(held_.exchange(nullptr)); }

    Object* get() const { return held_.load(); }
    Object* operator->() const { return get(); }
    Object& operator*() const { return *get(); }
    bool isValid() const { return get() != nullptr; }
    explicit operator bool() const { return isValid(); }

    /// A holder of one of the interfaces that the class derives from.
    template <class Interface>
    requires std::convertible_to<Object*, Interface*>
    operator mzComPtrT<Interface>() const { return mzComPtrT<Interface>(static_cast<Interface*>(get())); }

private:
    static void releaseIfSet(Object* object)
    {
        if (object != nullptr) {
            object->release();
        }
    }

    std::atomic<Object*> held_{nullptr};
};

/// Creates a component object and takes its first reference.
template <class Object, class... Arguments>
mzComObjPtrT<Object> makeComObject(Arguments&&... arguments)
{
    return mzComObjPtrT<Object>(new Object(std::forward<Arguments>(arguments)...));
}

} // namespace ovarin
