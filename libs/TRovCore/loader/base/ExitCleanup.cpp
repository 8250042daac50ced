#include "libs/TRovCore/loader/base/ExitCleanup.h"

#include "libs/TRovCore/loader/base/mzCriticalSectionObjectC.h"
#include "libs/platform/Guard.h"

#include <functional>
#include <map>
#include <utility>

namespace ovarin {
namespace {

using Cleanups = std::multimap<ExitPriority, ExitCleanup, std::greater<>>;

// Static objects of this file are constructed before, and so destroyed after, every other one of the library.
constexpr int kFirstInitPriority = 101;

struct Registry {
    Registry() {} // NOLINT(modernize-use-equals-default): a constant initialiser would be given no priority
    ~Registry() { TRovRunExitCleanups(); }

    mzCriticalSectionObjectC lock;
    Cleanups cleanups;
};

[[gnu::init_priority(kFirstInitPriority)]] Registry registry;

} // namespace

void TRovRegisterExitCleanup(ExitCleanup cleanup, ExitPriority priority)
{
    const mzComCriticalSectionLock lock(registry.lock);
    registry.cleanups.emplace(priority, cleanup);
}

void TRovRunExitCleanups()
{
    mzComCriticalSectionLock lock(registry.lock);
    const Cleanups cleanups = std::exchange(registry.cleanups, {});
    lock.release();

    for (const auto& entry : cleanups)
        guarded(entry.second);
}

} // namespace ovarin
