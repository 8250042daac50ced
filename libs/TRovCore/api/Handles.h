#pragma once

#include <cstdint>

namespace ovarin {

// Values that only their service creates and destroys. The zero handle is no value.
//
// The value classes (mzComStringC, ...) consist of their handle alone, so where a service takes such a value by
// reference it is declared here as a reference to the handle. A pointer to a handle receives a new value.
enum class mzStringHandle : std::uintptr_t {};
enum class mzVariantHandle : std::uintptr_t {};
enum class mzVariantArrayHandle : std::uintptr_t {};
enum class mzPathHandle : std::uintptr_t {};

} // namespace ovarin
