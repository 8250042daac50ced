#pragma once

#include "libs/TRovCore/loader/values/mzComPathC.h"

#include <filesystem>

namespace ovarin {

/// Owns a short-lived copy, under another name, of a file in the checkout pool. The pool is the temporary folder
/// unless it is configured otherwise, so it holds the files of others: none of them is ever written or deleted.
class PoolCopy {
public:
    explicit PoolCopy(mzComPathC pool) : pool_(std::move(pool)) {}
    PoolCopy(const PoolCopy&) = delete;
    PoolCopy& operator=(const PoolCopy&) = delete;
    ~PoolCopy();

    /// Copies `entry`, a path relative to the pool that comes from a delivered document, to the file `name` in the
    /// pool, or in a new sub-folder when that name is taken. False when the entry is empty or leads outside the pool,
    /// or the copy fails. Call it once.
    [[nodiscard]] bool make(const mzComStringC& entry, const mzComStringC& name);

    /// The copy's path, in the form that the host takes.
    const mzComStringC& file() const { return file_; }

private:
    mzComPathC pool_;
    mzComStringC file_;
    /// Empty unless a sub-folder had to be made.
    std::filesystem::path ownFolder_;
};

} // namespace ovarin
