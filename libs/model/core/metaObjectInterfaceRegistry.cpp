#include "libs/model/core/metaObjectInterfaceRegistry.h"

#include "libs/TRovCore/loader/base/mzCriticalSectionObjectC.h"

namespace ovarin {
namespace {

constinit mzCriticalSectionObjectC registryLock;

} // namespace

void metaObjectInterfaceRegistry::create(Pointer& registry)
{
    const mzComCriticalSectionLock lock(registryLock);
    if (!registry)
        registry = new metaObjectInterfaceRegistry;
}

void metaObjectInterfaceRegistry::destroy(Pointer& registry)
{
    const mzComCriticalSectionLock lock(registryLock);
    delete std::exchange(registry, nullptr);
}

void metaObjectInterfaceRegistry::registerHelper(const Pointer& registry, NodeKey key, PrototypeSource& helper,
                                                 std::int32_t priority)
{
    const mzComCriticalSectionLock lock(registryLock);
    if (!registry)
        return;
    const Entry entry{priority, &helper};
    Entry& stored = registry->entries_.emplace(key, entry).first->second;
    if (stored.priority < priority)
        stored = entry;
}

void* metaObjectInterfaceRegistry::lookup(const Pointer& registry, NodeKey key)
{
    if (key.empty())
        return nullptr;
    const mzComCriticalSectionLock lock(registryLock);
    if (!registry)
        return nullptr;
    const auto found = registry->entries_.find(key);
    return found != registry->entries_.end() ? found->second.helper->getPrototype() : nullptr;
}

} // namespace ovarin
