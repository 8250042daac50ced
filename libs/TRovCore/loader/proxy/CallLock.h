#pragma once

#include "libs/platform/Thread.h"

#include <atomic>

namespace ovarin::detail {

/// A re-entrant lock that, unlike a mutex, may be left by a thread that does not hold it: nothing happens then.
class CallLock {
public:
    void enter();
    void leave();

private:
    static constexpr platform::ThreadId kFree = 0;

    /// Lock word and holder in one, so that no thread can ever find itself the holder of another's lock.
    std::atomic<platform::ThreadId> holder_{kFree};
    int depth_ = 0;
};

} // namespace ovarin::detail
