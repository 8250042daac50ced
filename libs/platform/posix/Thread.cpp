#include "libs/platform/Thread.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

namespace ovarin::platform {

ThreadId currentThreadId()
{
    // Asking is a system call here, and the model asks for every list that it indexes.
    static thread_local const auto id = static_cast<ThreadId>(gettid());
    return id;
}

void sleepMilliseconds(std::uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

ThreadHandle ThreadHandle::ofCurrentThread()
{
    ThreadHandle thread;
    thread.id_ = currentThreadId();
    return thread;
}

bool ThreadHandle::hasEnded() const
{
    return id_ == 0 || tgkill(getpid(), static_cast<pid_t>(id_), 0) != 0;
}

} // namespace ovarin::platform
