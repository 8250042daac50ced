#include "libs/platform/Thread.h"

#include <windows.h>

namespace ovarin::platform {

ThreadId currentThreadId()
{
    return GetCurrentThreadId();
}

void sleepMilliseconds(std::uint32_t milliseconds)
{
    Sleep(milliseconds);
}

ThreadHandle ThreadHandle::ofCurrentThread()
{
    ThreadHandle thread;
    thread.id_ = currentThreadId();
    const HANDLE process = GetCurrentProcess();
    HANDLE handle = nullptr;
    if (DuplicateHandle(process, GetCurrentThread(), process, &handle, THREAD_ALL_ACCESS, FALSE, 0))
        thread.native_.reset(handle, CloseHandle);
    return thread;
}

bool ThreadHandle::hasEnded() const
{
    // A thread that gave us no handle counts as running: its data must not be taken from under it.
    return native_ ? WaitForSingleObject(native_.get(), 0) == WAIT_OBJECT_0 : id_ == 0;
}

} // namespace ovarin::platform
