#pragma once

#include <cstddef>
#include <cstdint>

namespace ovarin {

/// A new block, of one byte for the size 0; null when the heap cannot supply it.
void* TRovMemAlloc(std::uint32_t size);

/// Resizes `block`, which may be null. The size 0 frees it and gives null.
void* TRovMemRealloc(void* block, std::uint32_t size);

void TRovMemFree(void* block);

/// Base of the runtime's objects: they are allocated through the functions above.
class PMemManager {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;
};

} // namespace ovarin
