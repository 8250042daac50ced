#include "libs/TRovCore/loader/base/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace ovarin {

void* TRovMemAlloc(std::uint32_t size)
{
    return std::malloc(std::max(size, std::uint32_t{1}));
}

void* TRovMemRealloc(void* block, std::uint32_t size)
{
    if (!block)
        return TRovMemAlloc(size);
    if (size == 0) {
        TRovMemFree(block);
        return nullptr;
    }
    return std::realloc(block, size);
}

void TRovMemFree(void* block)
{
    std::free(block);
}

void* PMemManager::operator new(std::size_t size)
{
    void* block = std::in_range<std::uint32_t>(size) ? TRovMemAlloc(static_cast<std::uint32_t>(size)) : nullptr;
    if (!block)
        throw std::bad_alloc();
    return block;
}

void PMemManager::operator delete(void* block) noexcept
{
    TRovMemFree(block);
}

} // namespace ovarin
