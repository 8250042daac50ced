#pragma once

#include "libs/TRovCore/api/mzIDispatch.h"

#include <cstdint>
#include <span>

namespace ovarin {

class proxyArgListS;
class proxyObjectC;
struct proxyTypeEntryS;
enum class ProxyPass;

/// One entry of a method table. `proxyMethod` and `proxyProperty` (ProxyTable.h) make these.
struct proxyMethodDescS {
    /// A bit of `kind`: a call that is forwarded to the owner thread is marked for the marshaller.
    static constexpr std::uint32_t kMarkWhenForwarded = 0x4000;
    /// A bit of `kind`: the method runs on whichever thread calls it.
    static constexpr std::uint32_t kAnyThread = 0x8000;
    static constexpr std::uint32_t kAnyArgumentCount = 0xFFFFFFFF;

    /// Matched without regard to case. The empty name is the default method.
    const char* name;
    /// Any of kInvokeMethod, kInvokePropertyGet and kInvokePropertyPut, and the two bits above.
    std::uint32_t kind;
    std::uint32_t argumentCount;
    /// Converts the arguments, calls the implementation and returns its result. It reports errors by the exceptions of
    /// ProxyExceptions.h.
    mzComVariantC (*thunk)(proxyObjectC& object, proxyArgListS& arguments, ProxyPass pass);
    /// The result's type, then the type of each parameter.
    std::span<const proxyTypeEntryS> types;
};

/// Describes one proxy class for as long as the module is loaded. `proxyClass` (ProxyTable.h) makes these.
struct proxyClassDescS {
    /// A bit of `factoryFlags`: the factory gives every caller the same object.
    static constexpr std::uint32_t kSharedInstance = 1;

    const char* name;
    /// The part of `object` that is of this class.
    void* (*cast)(proxyObjectC* object);
    /// The direct bases that are proxy classes, in the order in which they are searched.
    std::span<const proxyClassDescS* const> bases;
    std::span<const proxyMethodDescS> methods;

    // Only for a class whose objects the engine creates through the factory.
    const char* classId = nullptr;
    std::uint32_t factoryFlags = 0;
    mzComPtrC (*create)() = nullptr;
};

} // namespace ovarin
