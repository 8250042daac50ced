// Per-thread values that are safe in a library that gets unloaded, which a thread_local object
// with a destructor is not. ThreadSlot<T> is the form to use; the numbered slots lie beneath it.
//
// A thread's values are destroyed when their slot is cleared or freed, when another thread first
// uses a slot after this one has ended, or at unload. So it may be any thread that destroys them.
#pragma once

#include <atomic>
#include <cstdint>

namespace ovarin {

using ThreadSlotDestructor = void (*)(void* value);

/// A new slot index, the most recently freed one first. `destructor` destroys the slot's values.
std::uint32_t TRovTlsAlloc(ThreadSlotDestructor destructor);

/// The calling thread's cell of a slot, null when empty. The address is valid until the same
/// thread's next call.
void** TRovTlsGetCell(std::uint32_t index);

/// Destroys the slot's value in every thread. Does nothing once the slots are torn down.
void TRovTlsClear(std::uint32_t index);

/// Clears the slot and gives its index back. Does nothing once the slots are torn down.
void TRovTlsFree(std::uint32_t index);

/// Frees the slot whose index is in `*index`, and sets that to 0.
void releaseThreadSlot(std::uint32_t* index);

namespace detail {

/// A slot that is allocated on first use and freed with this object.
class LazyThreadSlot {
public:
    constexpr LazyThreadSlot() = default;
    LazyThreadSlot(const LazyThreadSlot&) = delete;
    LazyThreadSlot& operator=(const LazyThreadSlot&) = delete;
    ~LazyThreadSlot();

    void*& cell(ThreadSlotDestructor destructor);
    void clear();

private:
    bool isAllocated() const;

    std::uint32_t index_ = 0;
    /// The slot manager that `index_` came from, 0 for none: an index dies with its manager.
    std::atomic<std::uint32_t> generation_ = 0;
};

} // namespace detail

/// One value-initialised T for each thread, made on that thread's first use:
///
///     constinit ThreadSlot<Context> context;
///     context->depth += 1;
///
/// In static storage it works before any constructor has run. Its destructor destroys the values
/// of all threads, while the catalogue's libraries are still loaded.
template <class T>
class ThreadSlot {
public:
    /// The calling thread's value. It stays in place until the slot is cleared or destroyed.
    T& get()
    {
        if (void* value = slot_.cell(destroy))
            return *static_cast<T*>(value);

        // T's constructor may use other slots, which moves the cells: ask again afterwards.
        T* value = new T();
        slot_.cell(destroy) = value;
        return *value;
    }

    T& operator*() { return get(); }
    T* operator->() { return &get(); }

    /// Destroys the value of every thread; none of them may be using it.
    void clear() { slot_.clear(); }

private:
    static void destroy(void* value) { delete static_cast<T*>(value); }

    detail::LazyThreadSlot slot_;
};

} // namespace ovarin
