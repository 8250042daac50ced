/*
 * Measures the process on Windows by walking its heaps, probing handle values and taking
 * thread-local slots until none is left. Nothing is kept between calls, so growth shows as the
 * difference of two readings.
 */
#include "tests/robustness/ProcessUsage.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <vector>

namespace ovarin::test {
namespace {

constexpr std::size_t kMostHeaps = 256;
constexpr std::uintptr_t kHandleStep = 4;
// Handle values are multiples of 4, so 4 to 16384 are tried. A handle above that goes uncounted.
constexpr std::uintptr_t kHighestHandle = 4096 * kHandleStep;

BOOL CALLBACK countWindow(HWND, LPARAM count)
{
    ++*reinterpret_cast<std::int64_t*>(count);
    return TRUE;
}

/// The process's heaps, or the first `kMostHeaps` of them. Kept off the heap, which it is used to measure.
class ProcessHeaps {
public:
    // GetProcessHeaps returns the number of heaps even if it exceeds the room, so the count is
    // capped before end() uses it.
    ProcessHeaps() : count_(std::min<std::size_t>(GetProcessHeaps(kMostHeaps, heaps_.data()), kMostHeaps)) {}

    const HANDLE* begin() const { return heaps_.data(); }
    const HANDLE* end() const { return heaps_.data() + count_; }

private:
    std::array<HANDLE, kMostHeaps> heaps_{};
    std::size_t count_;
};

} // namespace

std::int64_t allocatedBytes()
{
    std::int64_t bytes = 0;
    for (const HANDLE heap : ProcessHeaps()) {
        // A zeroed entry starts the walk at the heap's beginning; each call then moves on from the
        // entry before.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData;
        }
    }
    return bytes;
}

bool heapsAreIntact()
{
    return std::ranges::all_of(ProcessHeaps(), [](HANDLE heap) { return HeapValidate(heap, 0, nullptr) != FALSE; });
}

std::int64_t openHandles()
{
    // Wine's GetProcessHandleCount always answers 0, so each possible handle is tried.
    std::int64_t count = 0;
    for (std::uintptr_t handle = kHandleStep; handle <= kHighestHandle; handle += kHandleStep) {
        if (DWORD flags = 0; GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags))
            ++count;
    }
    EnumThreadWindows(GetCurrentThreadId(), countWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

std::int64_t freeThreadSlots()
{
    std::vector<DWORD> slots;
    for (DWORD slot = TlsAlloc(); slot != TLS_OUT_OF_INDEXES; slot = TlsAlloc())
        slots.push_back(slot);
    // Released only after the system has run out: freed inside the loop above, slots would never
    // come to an end.
    for (const DWORD slot : slots)
        TlsFree(slot);
    return std::ssize(slots);
}

} // namespace ovarin::test
