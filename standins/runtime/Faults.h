#pragma once

#include "standins/runtime/RuntimeControl.h"

#include <atomic>

namespace ovarin::standin {

/// The faults that the runtime has been told to show.
class Faults {
public:
    bool has(Fault fault) const { return (active_ & bitOf(fault)) != 0; }
    void clear() { active_ = 0; }

    void set(Fault fault, bool active)
    {
        if (active)
            active_ |= bitOf(fault);
        else
            active_ &= ~bitOf(fault);
    }

private:
    static unsigned bitOf(Fault fault) { return 1U << static_cast<unsigned>(fault); }

    std::atomic<unsigned> active_{0};
};

inline constinit Faults faults;

} // namespace ovarin::standin
