#pragma once

#include <memory>
#include <utility>

namespace ovarin {

/// Holds the one object of a manager class from its `InitInstance` to its `Teardown`. For the host's thread only.
///
///     constinit ManagerSlot<UIManager> theManager;
///
/// The slot has no destructor. A manager that is still there when the library is unloaded is left alone, because its
/// own destructor would call a host and a catalogue that may be gone by then.
template <class Manager>
class ManagerSlot {
public:
    /// Makes the manager, unless there is one already.
    template <class... Arguments>
    Manager* create(Arguments&&... arguments)
    {
        if (!manager_)
            manager_ = std::make_unique<Manager>(std::forward<Arguments>(arguments)...).release();
        return manager_;
    }

    /// Null while there is none.
    Manager* get() const { return manager_; }

    /// The slot is already empty while the manager's destructor runs.
    void destroy() { delete std::exchange(manager_, nullptr); }

private:
    Manager* manager_ = nullptr;
};

} // namespace ovarin
