/*
 * Implements the one COM object that plays every class of the host. A client turns a name into an
 * identifier with `GetIDsOfNames`, and `Invoke` turns that back into a row of the class's table;
 * `run` then puts the call to `Calls`, checks that the object still exists and picks the handler.
 * Refusals travel as exceptions up to `Invoke`, which converts them to COM errors. Objects refer
 * to each other by plain pointers, and reference counts only tell the world whether anyone outside
 * still holds one.
 */
#include "standins/host/core/Object.h"

#include "libs/platform/Bstr.h"
#include "libs/platform/ComError.h"
#include "libs/platform/Text.h"
#include "standins/host/core/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ovarin::standin::cad {
namespace {

/// Answered by our own objects alone.
constexpr IID kOwnInterface{0x6F766172, 0x696E, 0x0001, {0x80, 0, 0, 0, 0, 0, 0, 0x01}};

/// Each class has a range of identifiers to itself, so that one looked up on another class is caught.
DISPID firstId(const ObjectClass& type)
{
    // With a remainder of 4 a class starts at 5000, and its third member is 5002. Adding 1 keeps
    // identifiers clear of 0 and the negative ones that COM reserves. The highest start,
    // 1,000,003,000, still fits in a `DISPID`. A table may have at most 1000 members before it
    // runs into the next range.
    constexpr std::size_t kRanges = 1'000'003;
    constexpr std::size_t kRangeSize = 1000;
    return static_cast<DISPID>((std::hash<std::string>{}(type.name) % kRanges + 1) * kRangeSize);
}

Json forLog(const Member& member, const Arguments& arguments)
{
    Json values = Json::array();
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (!arguments.has(index)) {
            values.push_back(nullptr);
        } else if (member.lastArgumentSecret && index + 1 == member.arity) {
            // Tested before the value is read. The secret counts by its place in the full list:
            // with an arity of 3 it is index 2, so a shorter call has nothing masked.
            values.push_back("***");
        } else if (const Object* object = Object::behind(arguments.variant(index))) {
            values.push_back("<" + object->type.name + ">");
        } else {
            values.push_back(arguments.value(index));
        }
    }
    return values;
}

HRESULT report(HRESULT code, std::u16string_view description, EXCEPINFO* exception)
{
    // Without a place for details the caller gets the code itself; otherwise the code goes into
    // `scode`, and the caller has to free the two strings.
    if (!exception) {
        return code;
    }
    *exception = {};
    exception->scode = code;
    exception->bstrSource = Bstr(u"Host").detach();
    exception->bstrDescription = Bstr(description).detach();
    return DISP_E_EXCEPTION;
}

} // namespace

Arguments::Arguments(const DISPPARAMS& parameters) : parameters_(parameters)
{
    values_.reserve(parameters.cArgs);
    // COM passes the last argument first, so walking down restores the written order: for three
    // arguments, places 2, 1, 0. The test comes before the decrement, so zero arguments end the
    // loop at once.
    for (UINT place = parameters.cArgs; place-- > 0;) {
        values_.push_back(Variant::copyOf(parameters.rgvarg[place]));
    }
}

const Variant& Arguments::variant(std::size_t index) const
{
    if (!has(index)) {
        refuse("Argument not optional", DISP_E_PARAMNOTOPTIONAL);
    }
    return values_[index];
}

std::string Arguments::text(std::size_t index) const
{
    const auto characters = variant(index).toText();
    if (!characters) {
        refuse("Not a text", DISP_E_TYPEMISMATCH);
    }
    return platform::toUtf8(*characters);
}

Object& Arguments::object(std::size_t index) const
{
    Object* found = Object::behind(variant(index));
    if (!found || found->isGone()) {
        refuse("Not an object of this host");
    }
    return *found;
}

Object& Arguments::object(std::size_t index, const ObjectClass& type) const
{
    Object& found = object(index);
    if (!found.is(type)) {
        refuse("Not of the class " + type.name, DISP_E_TYPEMISMATCH);
    }
    return found;
}

void Arguments::fill(std::size_t index, Variant value) const
{
    // Back to COM's reversed order: of three arguments, index 0 is at place 2. An index out of
    // range gives an empty `VARIANT`, which is refused below.
    const VARIANT target = index < size() ? parameters_.rgvarg[size() - 1 - index] : VARIANT{};
    if (target.vt == (VT_BYREF | VT_VARIANT)) {
        VariantClear(target.pvarVal);
        *target.pvarVal = value.detach();
    } else if (target.vt == (VT_BYREF | VT_DISPATCH) && value.type() == VT_DISPATCH) {
        // The new pointer is in place before the old object is released.
        ComPtr<IDispatch>::adopt(std::exchange(*target.ppdispVal, value.detach().pdispVal)).reset();
    } else {
        refuse("Not passed by reference", DISP_E_TYPEMISMATCH);
    }
}

Object::Object(World& itsWorld, const ObjectClass& itsType, Object* itsOwner, std::intptr_t itsId)
    : world(itsWorld), type(itsType), owner(itsOwner), id(itsId)
{}

Object* Object::behind(const Variant& value)
{
    // Only our `QueryInterface` answers this identifier, always with an `Object`, which makes the
    // cast valid. The reference taken here ends on return; the value still holds its own.
    ComPtr<IDispatch> own;
    value.toObject().value_or(nullptr).query(kOwnInterface, own);
    return static_cast<Object*>(own.get());
}

const std::string& Object::text(const char* property) const
{
    return properties.at(property).get_ref<const std::string&>();
}

Object& Object::document() const
{
    if (!owner) {
        refuse("Not part of a drawing");
    }
    // The search starts at the owner and climbs until it finds a model space or runs out of
    // owners.
    return owner->links.contains("ModelSpace") ? *owner : owner->document();
}

Object* Object::findItem(std::string_view name) const
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const Object* item) {
        // Items without a "Name" are passed over, since `text` would throw for them.
        return item->properties.contains("Name") && isSameName(item->text("Name"), name);
    });
    return found == items.end() ? nullptr : *found;
}

Object& Object::addItem(const ObjectClass& itemType, const Json& values)
{
    // The object is created before the list grows, so a refused creation adds nothing.
    return *items.emplace_back(&world.create(itemType, this, values));
}

Object& Object::addLink(const std::string& name, const ObjectClass& linkType)
{
    // Owned by this object but not among its items, so "Count" and "Item" do not see it.
    Object& created = world.create(linkType, this, Json::object());
    links[name] = &created;
    return created;
}

void Object::erase()
{
    // Only marked, not destroyed: whoever still holds it can call it and is refused.
    erased = true;
    // What is erased is mostly recent, so search from the end.
    const auto found = std::find(owner->items.rbegin(), owner->items.rend(), this);
    // An object made by `addLink` is not in the list.
    if (found != owner->items.rend()) {
        // The base of a reverse iterator is one element further on. In A, B, C, finding B gives a
        // base at C, so the step is needed to erase B.
        owner->items.erase(std::next(found).base());
    }
}

HRESULT Object::QueryInterface(REFIID interfaceId, void** object)
{
    *object = nullptr;
    if (interfaceId == IID_IUnknown || interfaceId == IID_IDispatch || interfaceId == kOwnInterface) {
        *object = static_cast<IDispatch*>(this);
    } else if (interfaceId == IID_IConnectionPointContainer && this == world.application) {
        *object = static_cast<IConnectionPointContainer*>(&world.events);
    } else {
        return E_NOINTERFACE;
    }
    // Counted on this object even when the event source is handed out, because its `Release` comes
    // back to the application.
    AddRef();
    return S_OK;
}

ULONG Object::AddRef()
{
    if (references_ == 0) {
        world.objectTaken();
    }
    return ++references_;
}

ULONG Object::Release()
{
    // The count is unsigned, so one more decrement would wrap it to a huge number and the object
    // would seem held for ever.
    if (references_ == 0) {
        std::fprintf(stderr, "A host object (%s) was released once too often.\n", type.name.c_str());
        std::abort();
    }
    // Kept in a local, because the member may be gone once the world has been told.
    const ULONG left = --references_;
    if (left == 0) {
        world.objectLetGo(); // May destroy the world, and this object with it.
    }
    return left;
}

HRESULT Object::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

HRESULT Object::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    *info = nullptr;
    return E_NOTIMPL;
}

HRESULT Object::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    ++world.calls.nameLookups;
    std::fill_n(ids, count, DISPID_UNKNOWN);
    // More than one name would mean named arguments, which are not supported.
    if (count != 1) {
        return DISP_E_UNKNOWNNAME;
    }
    const std::string name = platform::toUtf8(reinterpret_cast<const char16_t*>(names[0]));
    const auto found = std::find_if(type.members.begin(), type.members.end(),
                                    [&](const Member& member) { return isSameName(member.name, name); });
    if (found == type.members.end()) {
        return DISP_E_UNKNOWNNAME;
    }
    ids[0] = firstId(type) + static_cast<DISPID>(found - type.members.begin());
    return S_OK;
}

HRESULT Object::Invoke(DISPID memberId, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                       EXCEPINFO* exception, UINT*)
{
    // In 64 bits, so that a very negative identifier cannot overflow the subtraction.
    const std::int64_t index = std::int64_t{memberId} - firstId(type);
    if (index < 0 || std::cmp_greater_equal(index, type.members.size())) {
        return DISP_E_MEMBERNOTFOUND;
    }
    // No C++ exception may cross the COM boundary. A `ComError` keeps its code, other standard
    // exceptions become E_FAIL, and the rest E_UNEXPECTED.
    try {
        Variant value = run(type.members[static_cast<std::size_t>(index)], kind, *parameters);
        if (result) {
            *result = value.detach();
        }
        return S_OK;
    } catch (const ComError& error) {
        return report(error.code(), error.description(), exception);
    } catch (const std::exception& error) {
        return report(E_FAIL, platform::fromUtf8(error.what()), exception);
    } catch (...) {
        return report(E_UNEXPECTED, u"Unknown exception", exception);
    }
}

Variant Object::run(const Member& member, WORD kind, const DISPPARAMS& parameters)
{
    const bool writes = (kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    const Arguments arguments(parameters);
    // Comes before the other checks, so calls on erased objects pass through here too. The
    // arguments are given as a function and turned into JSON only if `admit` calls it.
    const HRESULT verdict =
        world.calls.admit({type.name, member.name, writes}, [&] { return forLog(member, arguments); });
    if (FAILED(verdict)) {
        refuse(member.name + " was not let through", verdict);
    }
    if (isGone()) {
        refuse("Object was erased", E_FAIL);
    }

    // COM marks the new value of a property by naming it DISPID_PROPERTYPUT; a write without that
    // mark does not reach `put`.
    const bool namesNewValue = parameters.cNamedArgs == 1 && parameters.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
    if (writes && member.put && namesNewValue) {
        return member.put(*this, arguments);
    }
    // A client may ask for a get and a method call at once, so the getter is tried first, and a
    // row without one goes on to `call`.
    if ((kind & DISPATCH_PROPERTYGET) != 0 && member.get) {
        return member.get(*this, arguments);
    }
    if ((kind & DISPATCH_METHOD) == 0 || !member.call) {
        refuse(member.name + " cannot be used in this way", DISP_E_MEMBERNOTFOUND);
    }
    // Only the upper limit is checked here; a missing argument is refused when the handler reads
    // it.
    if (arguments.size() > member.arity) {
        refuse("Too many arguments", DISP_E_BADPARAMCOUNT);
    }
    return member.call(*this, arguments);
}

} // namespace ovarin::standin::cad
