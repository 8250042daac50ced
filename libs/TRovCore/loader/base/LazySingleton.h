#pragma once

#include "libs/TRovCore/loader/base/ExitCleanup.h"
#include "libs/TRovCore/loader/base/Threads.h"
#include "libs/platform/Guard.h"

#include <atomic>
#include <memory>
#include <utility>

namespace ovarin {

/// The library's one `T`: built on first use, from any thread, and destroyed among the exit cleanups.
/// A use after that builds it again.
///
///     using Store = LazySingleton<mzComEnvironmentStoreC, ExitPriority::environment>;
///     Store::instance().find(name);
template <class T, ExitPriority priority = ExitPriority::normal>
class LazySingleton {
public:
    /// When `T`'s constructor throws, the exception reaches the caller and the next caller tries again.
    static T& instance()
    {
        while (state_ != State::ready) {
            if (advance(State::idle, State::building))
                build();
            else
                TRovSleep(kPollMilliseconds);
        }
        return *object_;
    }

    /// The object if it exists, else null. For clean-up code, which must not build it again.
    static T* existing() { return state_ == State::ready ? object_ : nullptr; }

private:
    enum class State { idle, building, ready, tearingDown };

    static constexpr std::uint32_t kPollMilliseconds = 50;

    static bool advance(State from, State to) { return state_.compare_exchange_strong(from, to); }

    static void build()
    {
        ScopeExit giveUp([] { state_ = State::idle; });
        auto object = std::make_unique<T>();
        TRovRegisterExitCleanup(&tearDown, priority);
        giveUp.dismiss();
        object_ = object.release();
        state_ = State::ready;
    }

    static void tearDown()
    {
        if (!advance(State::ready, State::tearingDown))
            return;
        delete std::exchange(object_, nullptr);
        state_ = State::idle;
    }

    static inline std::atomic<State> state_{State::idle};
    static inline T* object_ = nullptr;
};

} // namespace ovarin
