#pragma once

#include <atomic>
#include <cstdint>

// Full barriers on plain words, for records whose layout is not ours. A word of our own is a std::atomic.

namespace ovarin {

/// Returns the counter's new value.
inline std::uint32_t TRovAtomicAdd(std::uint32_t* counter, std::uint32_t addend)
{
    return std::atomic_ref(*counter) += addend;
}

/// True when the word held `expected` and now holds `desired`.
inline bool TRovAtomicCompareExchange32(std::uint32_t* word, std::uint32_t expected, std::uint32_t desired)
{
    return std::atomic_ref(*word).compare_exchange_strong(expected, desired);
}

/// True when the word held `expected` and now holds `desired`.
template <class T>
bool TRovAtomicCompareExchangePointer(T** word, std::type_identity_t<T*> expected, std::type_identity_t<T*> desired)
{
    return std::atomic_ref(*word).compare_exchange_strong(expected, desired);
}

} // namespace ovarin
