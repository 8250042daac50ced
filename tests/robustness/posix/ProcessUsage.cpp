/*
 * Reads the process's usage on Linux from the allocator's counters, the /proc file system and
 * trial creation of thread keys. Nothing is kept between calls, so growth shows only as the
 * difference of two readings.
 */
#include "tests/robustness/ProcessUsage.h"

#include <malloc.h>
#include <pthread.h>

#include <filesystem>
#include <vector>

/// There in a program that runs under a sanitizer, whose allocator takes the place of the system's.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::weak, gnu::visibility("default")]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace ovarin::test {

std::int64_t allocatedBytes()
{
    // A weak symbol's address is null unless a sanitizer's runtime defines it, so it is tested
    // before the call.
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

bool heapsAreIntact()
{
    return true;
}

std::int64_t openHandles()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

std::int64_t freeThreadSlots()
{
    std::vector<pthread_key_t> keys;
    for (pthread_key_t key = 0; pthread_key_create(&key, nullptr) == 0;)
        keys.push_back(key);
    for (const pthread_key_t key : keys)
        pthread_key_delete(key);
    return std::ssize(keys);
}

} // namespace ovarin::test
