#pragma once

#include "libs/TRovCore/loader/base/ThreadSlots.h"
#include "libs/TRovCore/loader/engine/mzComServerStateEventC.h"
#include "libs/model/core/metaObjectC.h"
#include "libs/model/core/metaObjectInterfaceRegistry.h"

#include <memory>

namespace ovarin {

/// The registration of one class for one interface. It keeps a prototype of the class for each thread that asks, until
/// the engine stops. Registrations are static objects, made by `registration`: the first of an interface creates the
/// registry, and the first to end destroys it.
class metaObjectInterfaceHlpC final : public mzComServerStateEventC, public PrototypeSource {
public:
    struct Prototype {
        std::unique_ptr<metaObjectC> object;
        void* asInterface = nullptr;
    };
    using Factory = Prototype (*)();

    metaObjectInterfaceHlpC(metaObjectInterfaceRegistry::Pointer& registry, NodeKey key, std::int32_t priority,
                            Factory factory);
    metaObjectInterfaceHlpC(const metaObjectInterfaceHlpC&) = delete;
    metaObjectInterfaceHlpC& operator=(const metaObjectInterfaceHlpC&) = delete;
    ~metaObjectInterfaceHlpC() override;

    mzStatus serverInit() override { return kStatusOk; }
    mzStatus serverDone() override;

    void* getPrototype() override;

private:
    metaObjectInterfaceRegistry::Pointer& registry_;
    Factory factory_;
    ThreadSlot<Prototype> prototype_;
};

/// One row of a table of classes: nodes with the key of `Class` answer the operations of `Interface` as a `Class`.
/// Of two classes with one key, the higher priority wins, and the earlier row among equals.
///
///     std::array classes{
///         registration<mBaseShape2dC, mBaseLine2dC>(3),
///         registration<mBaseShape2dC, mBaseEllipse2dC>(4),
///     };
template <class Interface, class Class>
metaObjectInterfaceHlpC registration(std::int32_t priority)
{
    const auto makePrototype = [] {
        auto object = std::make_unique<Class>();
        Interface* const asInterface = object.get();
        return metaObjectInterfaceHlpC::Prototype{std::move(object), asInterface};
    };
    return {registryOf<Interface>, Class::classKey(), priority, makePrototype};
}

} // namespace ovarin
