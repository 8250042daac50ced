#pragma once

#include "libs/TRovCore/loader/base/Memory.h"

#include <atomic>
#include <cstdint>

namespace ovarin {

/// The reference count of a component object. It starts at 0: the creator takes the first reference.
class mzComRefObjectC : public PMemManager {
public:
    mzComRefObjectC(const mzComRefObjectC&) = delete;
    mzComRefObjectC& operator=(const mzComRefObjectC&) = delete;

    /// Both return the new count.
    std::uint32_t incrementRef() { return ++count_; }
    std::uint32_t decrementRef() { return --count_; }
    bool isUnreferenced() const { return count_ == 0; }

protected:
    mzComRefObjectC() = default;
    ~mzComRefObjectC() = default;

private:
    std::atomic<std::uint32_t> count_{0};
};

} // namespace ovarin
