#pragma once

#include "standins/host/core/World.h"

#include <algorithm>
#include <iterator>

namespace ovarin::standin::cad {

/// Those of `objects` for which `isWanted` holds.
template <class Predicate>
std::vector<Object*> those(const std::vector<Object*>& objects, Predicate isWanted)
{
    std::vector<Object*> wanted;
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(wanted),
                 [&](const Object* object) { return isWanted(*object); });
    return wanted;
}

/// A new collection of objects that belong to others, as a call's result.
inline Variant handOutList(Object& maker, const ObjectClass& type, std::vector<Object*> items)
{
    Object& list = maker.world.create(type, &maker, Json::object());
    list.items = std::move(items);
    return handOut(list);
}

/// Adds an item whose "Name" no other item has.
inline Object& addNamedItem(Object& owner, const ObjectClass& type, const std::string& name)
{
    if (owner.findItem(name)) {
        refuse("There is a " + type.name + " named " + name);
    }
    return owner.addItem(type, {{"Name", name}});
}

/// The "Name" of each.
inline Json namesOf(const std::vector<Object*>& objects)
{
    Json names = Json::array();
    for (const Object* object : objects) {
        names.push_back(object->text("Name"));
    }
    return names;
}

} // namespace ovarin::standin::cad
