#pragma once

#include <cstddef>
#include <functional>

namespace ovarin::bench {

/// The most bytes that were in use at any moment of `work`, above those in use before it. Counts what this thread
/// takes from malloc, in the program and in every library that it has loaded.
std::size_t peakBytesOf(const std::function<void()>& work);

} // namespace ovarin::bench
