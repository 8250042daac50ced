#include "libs/TRovCore/loader/proxy/CallLock.h"

namespace ovarin::detail {

void CallLock::enter()
{
    constexpr std::uint32_t kRetryMilliseconds = 1;

    const platform::ThreadId self = platform::currentThreadId();
    for (platform::ThreadId holder = kFree; !holder_.compare_exchange_strong(holder, self) && holder != self;) {
        holder = kFree;
        platform::sleepMilliseconds(kRetryMilliseconds);
    }
    ++depth_;
}

void CallLock::leave()
{
    if (holder_ == platform::currentThreadId() && --depth_ == 0)
        holder_ = kFree;
}

} // namespace ovarin::detail
