#include "libs/model/core/metaObjectInterfaceHlpC.h"

#include "libs/platform/Guard.h"

namespace ovarin {
namespace {

constexpr std::uint32_t kListenerPriority = 100;

} // namespace

metaObjectInterfaceHlpC::metaObjectInterfaceHlpC(metaObjectInterfaceRegistry::Pointer& registry, NodeKey key,
                                                 std::int32_t priority, Factory factory)
    : mzComServerStateEventC(kListenerPriority), registry_(registry), factory_(factory)
{
    metaObjectInterfaceRegistry::create(registry);
    metaObjectInterfaceRegistry::registerHelper(registry, key, *this, priority);
}

metaObjectInterfaceHlpC::~metaObjectInterfaceHlpC()
{
    guarded([this] { metaObjectInterfaceRegistry::destroy(registry_); });
}

mzStatus metaObjectInterfaceHlpC::serverDone()
{
    guarded([this] { prototype_.clear(); });
    return kStatusOk;
}

void* metaObjectInterfaceHlpC::getPrototype()
{
    Prototype& prototype = *prototype_;
    if (!prototype.object)
        prototype = factory_();
    return prototype.asInterface;
}

} // namespace ovarin
