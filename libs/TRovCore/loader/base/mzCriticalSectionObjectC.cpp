#include "libs/TRovCore/loader/base/mzCriticalSectionObjectC.h"

#include <memory>
#include <new>
#include <thread>

namespace ovarin {

mzCriticalSectionObjectC::~mzCriticalSectionObjectC()
{
    if (state_.exchange(State::fresh) == State::ready)
        std::destroy_at(&mutex());
}

void mzCriticalSectionObjectC::lock()
{
    while (state_ != State::ready) {
        State expected = State::fresh;
        if (state_.compare_exchange_strong(expected, State::settingUp)) {
            new (storage_) std::recursive_mutex;
            state_ = State::ready;
        } else {
            std::this_thread::yield();
        }
    }
    mutex().lock();
}

void mzCriticalSectionObjectC::unlock()
{
    if (state_ == State::ready)
        mutex().unlock();
}

std::recursive_mutex& mzCriticalSectionObjectC::mutex()
{
    return *std::launder(reinterpret_cast<std::recursive_mutex*>(storage_));
}

} // namespace ovarin
