#pragma once

#include "standins/host/core/Values.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace ovarin::standin::cad {

class Extents;
class Object;
class World;
struct ObjectClass;
struct Placement;

/// The arguments of one call, in their written order. A reader refuses one that is absent or of another kind.
class Arguments {
public:
    explicit Arguments(const DISPPARAMS& parameters);

    std::size_t size() const { return values_.size(); }
    bool has(std::size_t index) const { return index < size() && !values_[index].isMissing(); }
    const Variant& variant(std::size_t index) const;
    Json value(std::size_t index) const { return toJson(variant(index)); }
    std::string text(std::size_t index) const;
    Object& object(std::size_t index) const;
    Object& object(std::size_t index, const ObjectClass& type) const;
    /// Fills an argument that was passed by reference.
    void fill(std::size_t index, Variant value) const;

private:
    const DISPPARAMS& parameters_;
    std::vector<Variant> values_;
};

using Handler = std::function<Variant(Object& self, const Arguments& arguments)>;

/// Gives a property's new value as it is to be stored, or refuses it.
using Check = Json (*)(const Object& self, const Json& value);

/// One row of a class's table; "Members.h" makes them.
struct Member {
    std::string name;
    Handler get = {};
    Handler put = {};
    Handler call = {};
    std::size_t arity = 0;            ///< The most arguments that `call` takes.
    bool lastArgumentSecret = false;  ///< Keeps it out of the log.
    Check check = nullptr;            ///< Set for a property that the object stores.
    std::optional<Json> initial = {}; ///< Without one, a new object must be given the property. Null stores nothing.
};

using Members = std::vector<Member>;

struct ObjectClass {
    std::string name; ///< For the log, such as "Line".
    Members members;
    std::string objectName = {}; ///< Of an object that a drawing stores, such as "AcDbLine".
    /// Adds an entity's shape to a box. Without it the box takes in the entity's points.
    void (*extend)(const Object& self, const Placement& placement, Extents& extents) = nullptr;
};

/// Every object of the host: its class's table gives it behaviour, and these few fields all its state.
/// The world owns it; COM references only count who holds it from outside.
class Object final : public IDispatch {
public:
    Object(World& itsWorld, const ObjectClass& itsType, Object* itsOwner, std::intptr_t itsId);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The object behind a value; null when it holds none of ours.
    static Object* behind(const Variant& value);

    World& world;
    const ObjectClass& type;
    Object* const owner;
    const std::intptr_t id;
    Json properties = Json::object();
    std::vector<Object*> items;           ///< Of a collection.
    std::map<std::string, Object*> links; ///< The objects that it refers to by name.
    bool erased = false;

    bool is(const ObjectClass& other) const { return &type == &other; }
    const std::string& text(const char* property) const;
    double number(const char* property) const { return properties.at(property).get<double>(); }
    Object& link(const std::string& name) const { return *links.at(name); }
    /// The drawing that it belongs to: the nearest owner with a model space.
    Object& document() const;

    /// The item with that "Name"; null when there is none.
    Object* findItem(std::string_view name) const;
    /// Creates an object that this one owns, as its last item or under a link.
    Object& addItem(const ObjectClass& itemType, const Json& values = Json::object());
    Object& addLink(const std::string& name, const ObjectClass& linkType);
    /// Takes it out of its owner's items. From then on it refuses every call, and so does all that it owns.
    void erase();
    bool isGone() const { return erased || (owner && owner->isGone()); }
    bool isHeld() const { return references_ > 0; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID memberId, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                                     EXCEPINFO* exception, UINT*) override;

private:
    Variant run(const Member& member, WORD kind, const DISPPARAMS& parameters);

    ULONG references_ = 0;
};

/// The object as a call's result.
inline Variant handOut(Object& object)
{
    return Variant(&object);
}

/// Null is "no object".
inline Variant handOut(Object* object)
{
    return Variant(object);
}

} // namespace ovarin::standin::cad
