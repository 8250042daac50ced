#pragma once

#include "libs/platform/Variant.h"

#include <array>
#include <span>

/// The one place through which every host call passes. Like the host, it belongs to one thread.
namespace ovarin::detail {

/// A member's name. It must be a literal: its address is the key under which its identifier is remembered.
using MemberName = const char16_t*;

/// Asks an object for the identifier of a member; DISP_E_UNKNOWNNAME when it has none of that name.
HRESULT lookUp(IDispatch& object, MemberName member, DISPID& id);

/// The identifiers of one class of host object, each looked up on first use. Owning no memory,
/// it stays usable while the library's statics are destroyed.
class DispatchIds {
public:
    HRESULT find(IDispatch& object, MemberName member, DISPID& id);

private:
    struct Entry {
        MemberName member = nullptr;
        DISPID id = 0;
    };

    static constexpr std::size_t kCapacity = 64; ///< Further members are looked up at every call.
    std::array<Entry, kCapacity> entries_{};
};

enum class Access : WORD { Call = DISPATCH_METHOD, Get = DISPATCH_PROPERTYGET, Put = DISPATCH_PROPERTYPUT };

enum class OnFailure { Raise, ReturnCode };

struct Request {
    MemberName member;
    Access access;
    OnFailure onFailure;
};

struct Argument {
    Variant value;
    bool byReference = false;
};

/// Calls a member with `arguments` in their written order. `ids` is null for an object of unknown class.
/// A failure is the host's own code, raised as a `ComError` with the host's description if the request says so.
HRESULT invoke(IDispatch& object, DispatchIds* ids, const Request& request, std::span<Argument> arguments,
               Variant& result);

} // namespace ovarin::detail
