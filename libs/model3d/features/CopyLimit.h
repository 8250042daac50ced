#pragma once

#include "libs/model/core/metaObjectC.h"

namespace ovarin {

/// Tells beforehand whether repeating some features stays within reason. A small document can ask for more copies than
/// the host has memory, above all by a pattern within what a pattern repeats.
class CopyLimit {
public:
    /// Enough for a sheet with some ten thousand holes.
    static constexpr double kMostNodes = 2e6;

    explicit CopyLimit(std::int32_t copies) : copies_(copies) {}

    /// Counts `source` as part of each copy. False once all that was counted comes to more than `kMostNodes`.
    bool admits(const metaObjectC& source);

private:
    double copies_;
    double nodesPerCopy_ = 0.0;
};

} // namespace ovarin
