/*
 * Builds the rows that class tables consist of, each a name with handlers for reading, writing or
 * calling. The simpler makers are the base of the others: `computed` gives the getter, `property`
 * adds a checked put, and `setting`, `readOnly` and `linkTo` alter a finished row. The handlers
 * hold no object; `Object::run` passes in the one that is called, along with the arguments.
 */
#include "standins/host/core/Members.h"

#include "standins/host/core/World.h"

#include <utility>

namespace ovarin::standin::cad {
namespace {

Object& itemOf(Object& collection, const Arguments& arguments)
{
    Object* item = nullptr;
    if (const auto index = arguments.variant(0).toInteger()) {
        // The index counts from 0: with 3 items, 0 to 2 are inside, while -1 and 3 are refused.
        // `cmp_less` compares signed with unsigned by value.
        const bool inside = *index >= 0 && std::cmp_less(*index, collection.items.size());
        item = inside ? collection.items[static_cast<std::size_t>(*index)] : nullptr;
    } else {
        item = collection.findItem(arguments.text(0));
    }
    if (!item) {
        refuse("No such item");
    }
    return *item;
}

} // namespace

Member property(const std::string& name, Check check)
{
    Member member = computed(name, [name](Object& self) { return toVariant(self.properties.at(name)); });
    member.put = [name, check](Object& self, const Arguments& arguments) {
        // The check finishes before the property is touched, so a refused value leaves the old one
        // in place.
        Json value = check(self, arguments.value(0));
        self.properties[name] = std::move(value);
        return Variant();
    };
    member.check = check;
    return member;
}

Member property(const std::string& name, Check check, Json initial)
{
    Member member = property(name, check);
    // A null placed here still counts as an initial value, which is not the same as having none.
    member.initial.emplace(std::move(initial));
    return member;
}

Member setting(const std::string& name, Check check, Json fallback)
{
    // The null initial value stores nothing in a new object, so the getter below must cope with an
    // absent property.
    Member member = property(name, check, nullptr);
    member.get = [name, fallback = std::move(fallback)](Object& self, const Arguments&) {
        return toVariant(self.properties.value(name, fallback));
    };
    return member;
}

Member readOnly(Member member)
{
    // A write then finds no handler, and `Object::run` refuses it. The check and the initial value
    // stay.
    member.put = nullptr;
    return member;
}

Member computed(const std::string& name, std::function<Variant(Object&)> get)
{
    return {.name = name, .get = [get = std::move(get)](Object& self, const Arguments&) { return get(self); }};
}

Member link(const std::string& name)
{
    return computed(name, [name](Object& self) {
        // A missing link reads as a null object, not as an error.
        return self.links.contains(name) ? handOut(self.link(name)) : Variant(static_cast<IDispatch*>(nullptr));
    });
}

Member linkTo(const std::string& name, const ObjectClass& type)
{
    Member member = link(name);
    member.put = [name, &type](Object& self, const Arguments& arguments) {
        // The right side is evaluated first, so a refused object leaves no empty entry in `links`.
        // `type` is held by reference and compared by address, so it must outlive the row.
        self.links[name] = &arguments.object(0, type);
        return Variant();
    };
    return member;
}

Member adder(const std::string& name, const ObjectClass& type, std::vector<std::string> properties)
{
    // Read before the list is moved into the lambda.
    const std::size_t arity = properties.size();
    return method(name, arity,
                  [&type, properties = std::move(properties)](Object& self, const Arguments& arguments) -> Object& {
                      Json values;
                      for (std::size_t index = 0; index < properties.size(); ++index) {
                          // Reading an absent argument refuses, so every listed property must be
                          // passed, although `arity` is only an upper limit.
                          values[properties[index]] = arguments.value(index);
                      }
                      return self.addItem(type, values);
                  });
}

Member deleter()
{
    return method("Delete", 0, [](Object& self, const Arguments&) { self.erase(); });
}

Members collectionMembers()
{
    return {
        computed("Count", [](Object& self) { return toVariant(self.items.size()); }),
        method("Item", 1, itemOf),
    };
}

Members drawingObjectMembers()
{
    return {
        computed("ObjectName", [](Object& self) { return toVariant(self.type.objectName); }),
        computed("ObjectID", [](Object& self) { return Variant(self.id); }),
        computed("ObjectID32", [](Object& self) { return Variant(World::shortIdOf(self)); }),
        computed("Document", [](Object& self) { return handOut(self.document()); }),
    };
}

Members operator+(Members first, const Members& second)
{
    // Order matters: a member's position is part of its identifier, and of two equal names the
    // lookup finds the first.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace ovarin::standin::cad
