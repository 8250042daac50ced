#pragma once

#include <cstdint>

/// A main program that exports this function receives the message boxes of every module in the
/// process, and returns whether it took the box. Any other box goes to the standard error stream.
extern "C" __attribute__((visibility("default"))) bool ovarinMessageBoxHook(std::int64_t owner, const char16_t* caption,
                                                                            const char16_t* text);
