#pragma once

#include <atomic>

namespace ovarin {

/// Where a caller keeps the address of one export; null until it has been found.
using ExportCache = std::atomic<void*>;

} // namespace ovarin
