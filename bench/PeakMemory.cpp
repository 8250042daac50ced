// The allocation functions that a program defines are used by all its libraries, and by operator new. These pass
// every request on to the C library's own.

#include "bench/PeakMemory.h"

#include "libs/platform/Guard.h"

#include <algorithm>
#include <cstdlib>
#include <malloc.h>

namespace {

// Both start at zero, so inUse turns negative when `work` frees older blocks: freeing 100 bytes
// and then taking 60 leaves -40, and the peak stays 0.
struct Tally {
    std::ptrdiff_t inUse = 0;
    std::ptrdiff_t peak = 0;
};

/// Null while nothing is counted.
constinit thread_local Tally* tally = nullptr;

// The usable size can exceed the size asked for, but it is the same when a block is taken and when
// it is freed, so the two cancel out. Null counts as 0.
std::ptrdiff_t sizeOf(void* block)
{
    return static_cast<std::ptrdiff_t>(malloc_usable_size(block));
}

void* taken(void* block)
{
    if (tally) {
        tally->inUse += sizeOf(block);
        tally->peak = std::max(tally->peak, tally->inUse);
    }
    return block;
}

void* givenBack(void* block)
{
    if (tally)
        tally->inUse -= sizeOf(block);
    return block;
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

// The entry points of glibc itself; calling malloc from the malloc below would recurse without
// end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) noexcept
{
    return taken(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    return taken(__libc_calloc(count, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return taken(__libc_memalign(alignment, size));
}

void* realloc(void* block, std::size_t size) noexcept
{
    // The old block's size has to be read first, since the block may be gone after the call.
    return taken(__libc_realloc(givenBack(block), size));
}

void free(void* block) noexcept
{
    __libc_free(givenBack(block));
}
}
#pragma GCC visibility pop

std::size_t ovarin::bench::peakBytesOf(const std::function<void()>& work)
{
    Tally counted;
    tally = &counted;
    // Stops the counting even if `work` throws, before `counted` goes out of scope.
    const ScopeExit stop([] { tally = nullptr; });
    work();
    return static_cast<std::size_t>(counted.peak);
}
