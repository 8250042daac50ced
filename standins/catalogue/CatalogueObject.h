#pragma once

#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "standins/catalogue/CatalogueState.h"

#include <atomic>
#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace ovarin::standin {

/// A late-bound object of the stand-in catalogue: a class name and a table of members.
///
///     menu->method("TestMenu", [](int key, const std::string& environment) { return true; });
///
/// A member takes `std::string`, `int`, `Dispatch` or `mzComVariantC` arguments, which are checked before it runs.
/// It returns nothing, a `std::string`, JSON, an object or whatever makes a variant, and fails by throwing.
class CatalogueObject : public mzIDispatch {
public:
    CatalogueObject(CatalogueState& state, std::string className);
    CatalogueObject(const CatalogueObject&) = delete;
    CatalogueObject& operator=(const CatalogueObject&) = delete;
    virtual ~CatalogueObject();

    /// Null when `object` is empty or somebody else's.
    static CatalogueObject* behind(const mzComPtrC& object);

    const std::string& className() const { return className_; }

    /// The runtime keeps one reference to a running service. That one is no use of it.
    void markResident() { residentReferences_ = 1; }
    bool isInUse() const { return references_ > residentReferences_; }

    template <class Body>
    void method(const std::string& name, Body body)
    {
        add(name, kInvokeMethod, std::function(std::move(body)));
    }

    template <class Body>
    void getter(const std::string& name, Body body)
    {
        add(name, kInvokePropertyGet, std::function(std::move(body)));
    }

    /// A property that reads and writes `storage`.
    template <class Value>
    void property(const std::string& name, Value& storage)
    {
        getter(name, [&storage] { return storage; });
        add(name, kInvokePropertyPut, std::function([&storage](Value value) { storage = std::move(value); }));
    }

    mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) override;
    std::uint32_t addRef() override;
    std::uint32_t release() override;
    mzStatus invokeByName(const mzComStringC& name, std::uint32_t flags, const mzComVariantArrayC& arguments,
                          mzComVariantC& result, mzComPtrT<mzIException>& exception) override;

protected:
    CatalogueState& state() const { return *state_; }

    /// Passes a call through the gate; false when it is to fail. For the operations of other interfaces.
    bool admit(const std::string& member, const mzComVariantArrayC& arguments = {},
               std::uint32_t kind = kInvokeMethod) const;

private:
    using Member = std::function<mzComVariantC(const mzComVariantArrayC&)>;

    // Each throws when the argument is of another kind.
    static void read(const mzComVariantC& argument, std::string& out);
    static void read(const mzComVariantC& argument, int& out);
    static void read(const mzComVariantC& argument, Dispatch& out);
    static void read(const mzComVariantC& argument, mzComVariantC& out) { out = argument; }

    template <class Result>
    static mzComVariantC resultOf(const Result& result)
    {
        if constexpr (std::is_same_v<Result, std::string> || std::is_same_v<Result, nlohmann::json>)
            return toVariant(result);
        else if constexpr (requires { result->className(); })
            return mzComVariantC(static_cast<mzIDispatch*>(result.get()));
        else
            return mzComVariantC(result);
    }

    template <class Result, class... Parameters>
    void add(const std::string& name, std::uint32_t kind, std::function<Result(Parameters...)> body)
    {
        members_[{name, kind}] = [body = std::move(body)](const mzComVariantArrayC& arguments) -> mzComVariantC {
            if (arguments.size() != static_cast<int>(sizeof...(Parameters)))
                throw std::runtime_error("wrong number of arguments");

            std::tuple<std::decay_t<Parameters>...> values;
            std::apply(
                [&](auto&... value) {
                    [[maybe_unused]] int index = 0;
                    (read(arguments[index++], value), ...);
                },
                values);

            if constexpr (std::is_void_v<Result>) {
                std::apply(body, values);
                return {};
            } else {
                return resultOf(std::apply(body, values));
            }
        };
    }

    mzComVariantC run(const std::string& member, std::uint32_t kind, const mzComVariantArrayC& arguments) const;

    std::shared_ptr<CatalogueState> state_;
    std::string className_;
    std::map<std::pair<std::string, std::uint32_t>, Member> members_;
    std::atomic<std::uint32_t> references_ = 0;
    std::uint32_t residentReferences_ = 0;
};

using CatalogueObjectPtr = mzComObjPtrT<CatalogueObject>;

/// A new object that has no members yet.
CatalogueObjectPtr makeObject(CatalogueState& state, const std::string& className);

/// A catalogue object that also answers `Interfaces`, unless the setting "missing" names them.
template <class... Interfaces>
class CatalogueObjectWith : public CatalogueObject, public Interfaces... {
public:
    using CatalogueObject::CatalogueObject;

    mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) override
    {
        return (answer<Interfaces>(id, out) || ...) ? kStatusOk : CatalogueObject::queryInterface(id, out);
    }

    std::uint32_t addRef() override { return CatalogueObject::addRef(); }
    std::uint32_t release() override { return CatalogueObject::release(); }

private:
    template <class Interface>
    bool answer(const mzIIDS& id, mzComPtrC& out)
    {
        if (id != Interface::kId || state().isMissing(std::string(id.content())))
            return false;
        out = static_cast<Interface*>(this);
        return true;
    }
};

} // namespace ovarin::standin
