#pragma once

#include <type_traits>
#include <utility>

namespace ovarin {

/// Runs `body` and returns its result, or `onException` when it throws.
///
/// An exception that leaves the library ends the host process, and with it the user's unsaved work. So every exported
/// function, COM method, event sink, listener and callback ends in this guard.
template <class Result, class Body>
Result guarded(Result onException, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return onException;
    }
}

/// The same for work without a result, such as a step of a destructor. Returns whether `body` ran to its end.
template <class Body>
bool guarded(Body&& body) noexcept
{
    return guarded(false, [&] {
        static_cast<void>(std::forward<Body>(body)());
        return true;
    });
}

/// Runs an action when the scope ends, however it ends. An exception of the action is dropped.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    ~ScopeExit()
    {
        if (armed_)
            guarded(action_);
    }

    /// The action is no longer wanted.
    void dismiss() { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

} // namespace ovarin
