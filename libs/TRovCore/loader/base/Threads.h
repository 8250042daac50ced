#pragma once

#include "libs/platform/Thread.h"

namespace ovarin {

inline std::uint32_t TRovGetCurrentThreadId()
{
    return platform::currentThreadId();
}

inline void TRovSleep(std::uint32_t milliseconds)
{
    platform::sleepMilliseconds(milliseconds);
}

/// The identity of one thread; at first, of the thread that constructs it.
class TRovThreadHandleC {
public:
    TRovThreadHandleC() { attachCurrentThread(); }

    void attachCurrentThread() { thread_ = platform::ThreadHandle::ofCurrentThread(); }
    void release() { thread_ = {}; }

    /// 0 after `release`.
    std::uint32_t id() const { return thread_.id(); }

private:
    platform::ThreadHandle thread_;
};

} // namespace ovarin
