#pragma once

#include <cstdint>
#include <memory>

namespace ovarin::platform {

/// Never 0. The system may give the identifier of an ended thread to a new one.
using ThreadId = std::uint32_t;

ThreadId currentThreadId();

void sleepMilliseconds(std::uint32_t milliseconds);

/// Refers to one thread, also after that thread has ended.
class ThreadHandle {
public:
    /// No thread.
    ThreadHandle() = default;

    static ThreadHandle ofCurrentThread();

    /// 0 for no thread.
    ThreadId id() const { return id_; }

    /// True for no thread, too.
    bool hasEnded() const;

private:
    ThreadId id_ = 0;
    std::shared_ptr<void> native_;
};

} // namespace ovarin::platform
