#pragma once

#include "libs/host/LateBinding.h"
#include "libs/host/Marshalling.h"
#include "libs/platform/ComError.h"
#include "libs/platform/ComPtr.h"

#include <array>
#include <concepts>
#include <utility>

namespace ovarin {

/// One reference to a host object of any kind, or nothing; the base of the wrapper of every host interface.
///
/// The wrappers name the host's members by one rule:
///
///     host member         raises a ComError            returns the host's code
///     property X          GetX(), PutX(value)          get_X(result), put_X(value)
///     method with result  X(arguments)                 X(arguments, result)
///     method without      throwIfFailed(X(arguments))  X(arguments)
///
/// Both forms raise E_POINTER on an empty wrapper. After a failure a result that is an object is empty,
/// and any other is as it was. A number that is not finite fails with E_INVALIDARG and never reaches the host.
class IDispatchPtr {
public:
    IDispatchPtr() = default;
    IDispatchPtr(IDispatch* object) : object_(object) {}
    IDispatchPtr(ComPtr<IDispatch> object) : object_(std::move(object)) {}

    IDispatch* dispatch() const noexcept { return object_.get(); }
    explicit operator bool() const noexcept { return static_cast<bool>(object_); }
    bool operator==(const IDispatchPtr& other) const noexcept { return object_ == other.object_; }
    void reset() noexcept { *this = {}; }

    /// Does the object answer the interface? S_OK and `result` when it does, E_NOINTERFACE when it does not
    /// or the wrapper is empty, and the host's code when it could not be asked.
    template <class Interface>
    HRESULT query(Interface& result) const
    {
        const HRESULT code = answers(Interface::recognition());
        result = SUCCEEDED(code) ? wrap<Interface>(object_, ids_) : Interface();
        return code;
    }

    /// The object as that interface, empty when it does not answer it. Raises when it could not be asked.
    template <class Interface>
    Interface as() const
    {
        Interface result;
        const HRESULT code = query(result);
        throwIfFailed(code == E_NOINTERFACE ? S_OK : code);
        return result;
    }

    /// How an interface is told from others: a drawing object by its `ObjectName`, else by a member of its own.
    struct Recognition {
        const char16_t* objectName = nullptr;
        detail::MemberName member = nullptr;
    };

    /// The identifiers shared by all objects behind this kind of wrapper; none, as their classes differ.
    static detail::DispatchIds* classIds() { return nullptr; }

protected:
    using MemberName = detail::MemberName;

    static constexpr detail::Omitted kOmitted{};

    /// Marks an argument that the host fills: `tryCall(u"GetBoundingBox", out(lowest), out(highest))`.
    template <class Value>
    struct Out {
        Value& value;
    };

    template <class Value>
    static Out<Value> out(Value& value)
    {
        return {value};
    }

    template <class Result, class... Indexes>
    Result get(MemberName member, const Indexes&... indexes) const
    {
        Result result{};
        invoke({member, Access::Get, OnFailure::Raise}, result, indexes...);
        return result;
    }

    template <class Result>
    HRESULT tryGet(MemberName member, Result& result) const
    {
        return invoke({member, Access::Get, OnFailure::ReturnCode}, result);
    }

    template <class Value>
    void put(MemberName member, const Value& value) const
    {
        Ignored ignored;
        invoke({member, Access::Put, OnFailure::Raise}, ignored, value);
    }

    template <class Value>
    HRESULT tryPut(MemberName member, const Value& value) const
    {
        Ignored ignored;
        return invoke({member, Access::Put, OnFailure::ReturnCode}, ignored, value);
    }

    template <class Result, class... Arguments>
    Result call(MemberName member, const Arguments&... arguments) const
    {
        Result result{};
        invoke({member, Access::Call, OnFailure::Raise}, result, arguments...);
        return result;
    }

    template <class Result, class... Arguments>
    HRESULT tryCallFor(Result& result, MemberName member, const Arguments&... arguments) const
    {
        return invoke({member, Access::Call, OnFailure::ReturnCode}, result, arguments...);
    }

    template <class... Arguments>
    HRESULT tryCall(MemberName member, const Arguments&... arguments) const
    {
        Ignored ignored;
        return tryCallFor(ignored, member, arguments...);
    }

private:
    using Access = detail::Access;
    using OnFailure = detail::OnFailure;

    struct Ignored {};

    template <class Value>
    static constexpr bool kIsObject = std::derived_from<Value, IDispatchPtr>;

    HRESULT answers(const Recognition& recognition) const;

    template <class Interface>
    static Interface wrap(ComPtr<IDispatch> object, detail::DispatchIds* knownIds)
    {
        Interface result;
        IDispatchPtr& base = result;
        base.object_ = std::move(object);
        base.ids_ = knownIds ? knownIds : Interface::classIds();
        return result;
    }

    template <class Value>
    static detail::Argument pack(const Value& value)
    {
        if constexpr (kIsObject<Value>) {
            return {Variant(value.dispatch())};
        } else {
            return {detail::toHost(value)};
        }
    }

    template <class Value>
    static detail::Argument pack(const Out<Value>&)
    {
        return {kIsObject<Value> ? Variant(static_cast<IDispatch*>(nullptr)) : Variant(), true};
    }

    static detail::Argument pack(const detail::Argument& argument) { return argument; }

    template <class Result>
    static HRESULT unpack(const Variant& value, Result& result)
    {
        if constexpr (kIsObject<Result>) {
            const auto object = value.toObject();
            result = wrap<Result>(object.value_or(nullptr), nullptr);
            return object || value.isEmpty() ? S_OK : DISP_E_TYPEMISMATCH;
        } else {
            return detail::fromHost(value, result);
        }
    }

    static HRESULT unpack(const Variant&, Ignored&) { return S_OK; }

    template <class Value>
    static HRESULT unpackArgument(const detail::Argument&, const Value&)
    {
        return S_OK;
    }

    template <class Value>
    static HRESULT unpackArgument(const detail::Argument& argument, const Out<Value>& target)
    {
        return unpack(argument.value, target.value);
    }

    template <class Result, class... Arguments>
    HRESULT invoke(const detail::Request& request, Result& result, const Arguments&... arguments) const
    {
        if (!object_) {
            throw ComError(E_POINTER);
        }
        std::array<detail::Argument, sizeof...(Arguments)> packed{pack(arguments)...};
        Variant value;
        HRESULT code = detail::invoke(*object_, ids_, request, packed, value);

        [[maybe_unused]] const detail::Argument* next = packed.data();
        ((code = FAILED(code) ? code : unpackArgument(*next++, arguments)), ...);
        if (SUCCEEDED(code)) {
            code = unpack(value, result);
        } else if constexpr (kIsObject<Result>) {
            result.reset();
        }
        throwIfFailed(request.onFailure == OnFailure::Raise ? code : S_OK);
        return code;
    }

    ComPtr<IDispatch> object_;
    detail::DispatchIds* ids_ = nullptr; ///< Of the object's class; null while that is not known.
};

/// The base of a wrapper whose objects are all of one class, so that each member's name is looked up only once.
/// An interface that several classes answer, such as `IAcadEntityPtr`, derives from its base directly; it keeps
/// the identifiers of the wrapper that it was copied from.
template <class Self, class Base = IDispatchPtr>
class HostClass : public Base {
public:
    static detail::DispatchIds* classIds()
    {
        static constinit detail::DispatchIds ids;
        return &ids;
    }

    /// A class that can be queried for says how; its base's way would let other classes pass.
    static IDispatchPtr::Recognition recognition() = delete;
};

/// A host collection. Indexes start at 0.
template <class Self, class Element, class Base = IDispatchPtr>
class HostCollection : public HostClass<Self, Base> {
public:
    std::int32_t GetCount() const { return this->template get<std::int32_t>(u"Count"); }
    HRESULT get_Count(std::int32_t& count) const { return this->tryGet(u"Count", count); }
    Element Item(std::int32_t index) const { return this->template call<Element>(u"Item", index); }
    HRESULT Item(std::int32_t index, Element& element) const { return this->tryCallFor(element, u"Item", index); }
};

} // namespace ovarin
