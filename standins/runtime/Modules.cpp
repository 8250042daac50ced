#include "standins/runtime/Modules.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace ovarin::standin {
namespace {

using Listeners = std::vector<mzComListenerLinkC*>;

Listeners inStartOrder(const mzComModuleStateS& module)
{
    Listeners listeners;
    for (mzComListenerLinkC* listener = module.first; listener != nullptr; listener = listener->newer())
        listeners.push_back(listener);
    std::ranges::stable_sort(listeners, std::greater(), &mzComListenerLinkC::priority);
    return listeners;
}

bool isLinked(const mzComModuleStateS& module, const mzComListenerLinkC* wanted)
{
    const mzComListenerLinkC* listener = module.last;
    while (listener != nullptr && listener != wanted)
        listener = listener->older();
    return listener != nullptr;
}

void tell(const mzComModuleStateS& module, const Listeners& listeners, mzStatus (mzComListenerLinkC::*event)())
{
    for (mzComListenerLinkC* listener : listeners) {
        if (isLinked(module, listener))
            (listener->*event)();
    }
}

} // namespace

void startModule(mzComModuleStateS& module)
{
    if (module.state.exchange(1) <= 0)
        tell(module, inStartOrder(module), &mzComListenerLinkC::serverInit);
}

void stopModule(mzComModuleStateS& module)
{
    if (module.state.exchange(0) <= 0)
        return;
    Listeners listeners = inStartOrder(module);
    std::reverse(listeners.begin(), listeners.end());
    tell(module, listeners, &mzComListenerLinkC::serverDone);
}

} // namespace ovarin::standin
