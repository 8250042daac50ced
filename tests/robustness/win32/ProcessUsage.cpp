#include "tests/robustness/ProcessUsage.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace ovarin::test {
namespace {

constexpr std::size_t kMostHeaps = 256;
constexpr std::uintptr_t kHandleStep = 4;
constexpr std::uintptr_t kHighestHandle = 4096 * kHandleStep;

BOOL CALLBACK countWindow(HWND, LPARAM count)
{
    ++*reinterpret_cast<std::int64_t*>(count);
    return TRUE;
}

} // namespace

std::int64_t allocatedBytes()
{
    std::array<HANDLE, kMostHeaps> heaps{};
    const DWORD count = GetProcessHeaps(kMostHeaps, heaps.data());

    std::int64_t bytes = 0;
    for (const HANDLE heap : std::span(heaps).first(count)) {
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData;
        }
    }
    return bytes;
}

bool heapsAreIntact()
{
    std::array<HANDLE, kMostHeaps> heaps{};
    const std::size_t count = std::min<std::size_t>(GetProcessHeaps(kMostHeaps, heaps.data()), kMostHeaps);
    return std::ranges::all_of(std::span(heaps).first(count),
                               [](HANDLE heap) { return HeapValidate(heap, 0, nullptr) != FALSE; });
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
    for (const DWORD slot : slots)
        TlsFree(slot);
    return std::ssize(slots);
}

} // namespace ovarin::test
