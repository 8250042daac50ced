#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>

namespace ovarin {

/// A recursive lock that sets itself up when it is first locked. In static storage it is constant-initialised, so
/// other static objects can use it before its constructor and after its destructor have run.
class mzCriticalSectionObjectC {
public:
    constexpr mzCriticalSectionObjectC() = default;
    mzCriticalSectionObjectC(const mzCriticalSectionObjectC&) = delete;
    mzCriticalSectionObjectC& operator=(const mzCriticalSectionObjectC&) = delete;
    ~mzCriticalSectionObjectC();

    void lock();

    /// Does nothing when the section was never locked.
    void unlock();

private:
    enum class State { fresh, settingUp, ready };

    std::recursive_mutex& mutex();

    std::atomic<State> state_{State::fresh};
    alignas(std::recursive_mutex) std::byte storage_[sizeof(std::recursive_mutex)]{};
};

/// Holds a section until `release` or the end of the scope.
class [[nodiscard]] mzComCriticalSectionLock {
public:
    explicit mzComCriticalSectionLock(mzCriticalSectionObjectC& section) : lock_(section) {}

    void release()
    {
        if (lock_)
            lock_.unlock();
    }

private:
    std::unique_lock<mzCriticalSectionObjectC> lock_;
};

} // namespace ovarin
