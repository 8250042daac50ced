#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace ovarin::standin {

/// Ends the process: a client has broken the runtime's contract.
[[noreturn]] inline void refuse(const char* what)
{
    std::fprintf(stderr, "stand-in TRovCore: %s\n", what);
    std::abort();
}

enum class HandleKind : std::uintptr_t { string, variant, array, path };

/// The values behind one kind of handle. A handle is a slot number, the kind and the slot's generation, so one that is
/// stale, of another kind or made up is refused. Looking a value up takes no lock. A freed slot keeps its `Value`,
/// emptied by `clear()`, so that a short-lived string costs no allocation.
template <class Handle, class Value, HandleKind kind>
class HandleTable {
public:
    /// Gives a new handle and returns its value, which is empty.
    Value& create(Handle* out)
    {
        const std::lock_guard lock(mutex_);
        const std::uintptr_t index = takeFreeIndex();
        Slot& slot = *slotAt(index);
        slot.generation = slot.generation % kLastGeneration + 1;
        const std::uintptr_t bits =
            (slot.generation << kKindBits | static_cast<std::uintptr_t>(kind)) << kIndexBits | index;
        slot.handle.store(bits, std::memory_order_relaxed);
        ++liveCount_;
        *out = Handle{bits};
        return slot.value;
    }

    Value& operator[](Handle handle) { return slotOf(handle).value; }

    void destroy(Handle handle)
    {
        Slot& slot = slotOf(handle);
        slot.handle.store(0, std::memory_order_relaxed);
        slot.value.clear(); // outside the lock: releasing an object may destroy further values

        const std::lock_guard lock(mutex_);
        slot.nextFree = firstFree_;
        firstFree_ = indexOf(handle);
        --liveCount_;
    }

    std::size_t liveCount()
    {
        const std::lock_guard lock(mutex_);
        return liveCount_;
    }

private:
    static constexpr unsigned kIndexBits = sizeof(Handle) == sizeof(std::uint64_t) ? 26 : 22;
    static constexpr unsigned kKindBits = 2;
    static constexpr std::uintptr_t kCapacity = std::uintptr_t{1} << kIndexBits;
    static constexpr std::uintptr_t kLastGeneration = UINTPTR_MAX >> (kIndexBits + kKindBits);
    static constexpr std::uintptr_t kChunkSize = 4096;
    static constexpr std::uintptr_t kNoIndex = kCapacity;

    struct Slot {
        /// The handle that is valid for this slot; 0 while it is free.
        std::atomic<std::uintptr_t> handle{0};
        std::uintptr_t generation = 0;
        std::uintptr_t nextFree = kNoIndex;
        Value value;
    };
    using Chunk = std::array<Slot, kChunkSize>;

    static std::uintptr_t indexOf(Handle handle) { return static_cast<std::uintptr_t>(handle) % kCapacity; }

    /// Null beyond the chunks made so far.
    Slot* slotAt(std::uintptr_t index)
    {
        Chunk* const chunk = chunks_[index / kChunkSize].get();
        return chunk != nullptr ? &(*chunk)[index % kChunkSize] : nullptr;
    }

    Slot& slotOf(Handle handle)
    {
        Slot* const slot = slotAt(indexOf(handle));
        if (handle == Handle{} || slot == nullptr || Handle{slot->handle.load(std::memory_order_relaxed)} != handle)
            refuse("stale or foreign handle");
        return *slot;
    }

    std::uintptr_t takeFreeIndex()
    {
        if (const std::uintptr_t index = firstFree_; index != kNoIndex) {
            firstFree_ = slotAt(index)->nextFree;
            return index;
        }
        if (slotCount_ == kCapacity)
            refuse("out of handles");
        if (slotCount_ % kChunkSize == 0)
            chunks_[slotCount_ / kChunkSize] = std::make_unique<Chunk>();
        return slotCount_++;
    }

    std::mutex mutex_;
    std::array<std::unique_ptr<Chunk>, kCapacity / kChunkSize> chunks_;
    std::uintptr_t slotCount_ = 0;
    std::uintptr_t firstFree_ = kNoIndex;
    std::size_t liveCount_ = 0;
};

} // namespace ovarin::standin
