#pragma once

#include "libs/model/core/metaObjectC.h"
#include "libs/model/core/metaObjectInterfaceRegistry.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace ovarin {

/// The calling thread's prototype of the class that is registered for the node's key; null when there is none.
template <class Interface>
Interface* prototypeFor(metaTreePtrT node)
{
    return static_cast<Interface*>(metaObjectInterfaceRegistry::lookup(registryOf<Interface>, node.keyView()));
}

/// One level of an operation that calls itself on the nodes below. It throws `std::length_error` for a document that is
/// nested far deeper than any real one, before the stack runs out. Every dispatched call counts as a level.
class [[nodiscard]] NestingLevel {
public:
    static constexpr int kDeepest = 256;

    NestingLevel();
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    ~NestingLevel();
};

/// Lets a prototype view a node until the end of the scope. Bindings of one prototype nest. A node that the prototype
/// has taken ownership of meanwhile is released at the end.
class [[nodiscard]] prototypeBinding {
public:
    prototypeBinding(metaObjectC& prototype, metaTreePtrT node);
    prototypeBinding(const prototypeBinding&) = delete;
    prototypeBinding& operator=(const prototypeBinding&) = delete;
    ~prototypeBinding();

private:
    NestingLevel level_;
    metaObjectC& prototype_;
    Ownership previousOwnership_;
    metaTreePtrT previousNode_;
};

/// Runs a virtual operation of `Interface` as the class that the key of `self`'s node names. It is the body of every
/// such operation in the interface class:
///
///     double mBaseShape2dC::getLength() const { return dispatch(*this, &mBaseShape2dC::getLength).value_or(0.0); }
///
/// The result is empty when no class is registered for the key, or when that class does not override the operation.
/// For an operation without a result it is a `bool`: whether an override ran.
template <class Operation, class Interface, class... Arguments>
auto dispatch(const std::type_identity_t<Interface>& self, Operation Interface::*operation, Arguments&&... arguments)
{
    using Result = std::invoke_result_t<decltype(operation), Interface&, Arguments...>;
    using Outcome = std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>;

    Interface* const prototype = prototypeFor<Interface>(self.getHandle());
    if (!prototype || prototype == &self)
        return Outcome{};

    const prototypeBinding binding(*prototype, self.getHandle());
    if constexpr (std::is_void_v<Result>) {
        (prototype->*operation)(std::forward<Arguments>(arguments)...);
        return true;
    } else {
        return Outcome((prototype->*operation)(std::forward<Arguments>(arguments)...));
    }
}

} // namespace ovarin
