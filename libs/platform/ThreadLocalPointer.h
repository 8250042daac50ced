#pragma once

#include <cstdint>

namespace ovarin::platform {

/// One pointer for each thread, null at first, behind a thread-local index of the operating
/// system. It owns nothing and runs no code when a thread ends, so it is safe in a library that
/// is unloaded.
class ThreadLocalPointer {
public:
    /// Throws std::system_error when the process has no index left.
    ThreadLocalPointer();
    ThreadLocalPointer(const ThreadLocalPointer&) = delete;
    ThreadLocalPointer& operator=(const ThreadLocalPointer&) = delete;
    ~ThreadLocalPointer();

    void* get() const;
    void set(void* value);

private:
    std::uint32_t index_ = 0;
};

} // namespace ovarin::platform
