#pragma once

// The formats in which the catalogue delivers a part. Names are compared exactly.

namespace ovarin::formats {

/// A neutral 2D document.
inline constexpr const char* kMeta2d = "META2DV2";
/// A 3D exchange file, which the host imports itself.
inline constexpr const char* kStep = "STEP";
/// A check-out document that names a host drawing in the checkout pool.
inline constexpr const char* kNative = "NATIVE";

} // namespace ovarin::formats
