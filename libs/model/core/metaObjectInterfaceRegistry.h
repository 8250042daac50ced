#pragma once

#include "libs/model/core/metaTreePtrT.h"

#include <functional>
#include <map>

namespace ovarin {

/// Supplies the object that stands for one registered class.
class PrototypeSource {
public:
    /// The calling thread's instance of the class, as a pointer to the interface of its registry.
    virtual void* getPrototype() = 0;

protected:
    ~PrototypeSource() = default;
};

/// Says which class serves which node key, for one interface. All registries share one lock.
///
/// A registry is reached through a plain pointer, `registryOf<Interface>`, which is sound before the first and after
/// the last static object of the library. Every operation takes that pointer by reference, to read it under the lock.
class metaObjectInterfaceRegistry {
public:
    using Pointer = metaObjectInterfaceRegistry*;

    /// Each does nothing when it has been done.
    static void create(Pointer& registry);
    static void destroy(Pointer& registry);

    /// A key that is taken goes to the new class only if its priority is higher.
    static void registerHelper(const Pointer& registry, NodeKey key, PrototypeSource& helper, std::int32_t priority);

    /// The calling thread's prototype for the key. Null for an empty or unknown key, and without a registry.
    static void* lookup(const Pointer& registry, NodeKey key);

private:
    struct Entry {
        std::int32_t priority;
        PrototypeSource* helper;
    };

    std::map<std::u16string, Entry, std::less<>> entries_;
};

template <class Interface>
inline metaObjectInterfaceRegistry::Pointer registryOf = nullptr;

} // namespace ovarin
