// What this process uses, all its libraries together.
#pragma once

#include <cstdint>

namespace ovarin::test {

/// The bytes that were taken from the heap and not given back.
std::int64_t allocatedBytes();

/// Open files on Linux. Kernel handles of every kind, and top-level windows, on Windows.
std::int64_t openHandles();

/// Whether the heaps' own records are sound, on Windows. A write past the end of a block shows there only when the
/// block is freed or its neighbour is walked, often long after and far from the fault. On Linux it is always true: the
/// sanitizers report such a write where it happens.
bool heapsAreIntact();

/// How many more thread-local slots the system would give out. A process has about a thousand.
std::int64_t freeThreadSlots();

} // namespace ovarin::test
