/*
 * Manages named selection sets and asks the user for points, angles and entities. Both get their
 * answers from the world's command line, whose `pick` gives an answer or nothing; a selection on
 * screen treats nothing as an empty choice, the `Utility` methods as a failure. Sets merely point
 * to entities of the drawing, so one may be erased while a set still lists it, and
 * `selectedEntities` filters those out for its callers.
 */
#include "standins/host/application/Selection.h"

#include "standins/host/core/Members.h"
#include "standins/host/core/World.h"
#include "standins/host/drawing/Database.h"

#include <algorithm>

namespace ovarin::standin::cad {
namespace {

using namespace checks;

// Compares by identity, so adding the same entity twice leaves one entry and the order of first
// adding is kept.
void addToSet(Object& set, Object& entity)
{
    if (std::find(set.items.begin(), set.items.end(), &entity) == set.items.end()) {
        set.items.push_back(&entity);
    }
}

void addItems(Object& self, const Arguments& arguments)
{
    const auto elements = arguments.variant(0).toArray();
    if (!elements) {
        refuse("Not an array of objects");
    }
    for (const Variant& element : *elements) {
        Object* entity = Object::behind(element);
        // Having a "Layer" property is what marks an object as an entity. The null test has to
        // stay first, since the others follow the pointer.
        if (!entity || entity->isGone() || !entity->properties.contains("Layer") ||
            &entity->document() != &self.document()) {
            refuse("Not an entity of this drawing");
        }
        addToSet(self, *entity);
    }
}

/// Cancelling selects nothing, and is no failure.
void selectOnScreen(Object& self, const Arguments&)
{
    // `value_or` returns a value of its own, which the loop keeps alive after the temporary answer
    // is gone. The two arguments of the method are not read.
    for (const Json& index : self.world.commandLine.pick("selection", "").value_or(Json::array())) {
        addToSet(self, modelSpaceEntity(self.document(), index.get<int>()));
    }
}

const ObjectClass& selectionSetClass()
{
    static const ObjectClass type{
        "SelectionSet",
        collectionMembers() + Members{
                                  readOnly(property("Name", symbolName)),
                                  method("Clear", 0, [](Object& self, const Arguments&) { self.items.clear(); }),
                                  method("AddItems", 1, addItems),
                                  method("SelectOnScreen", 2, selectOnScreen),
                                  deleter(),
                              }};
    return type;
}

Object& addSelectionSet(Object& self, const Arguments& arguments)
{
    // Names are unique within the collection, so a set has to be deleted before its name can be
    // used again.
    if (self.findItem(arguments.text(0))) {
        refuse("The named selection set exists");
    }
    return self.addItem(selectionSetClass(), {{"Name", arguments.text(0)}});
}

// `kind` is the sort of answer wanted, and `promptIndex` says where the optional prompt stands: 1
// for points and angles, 2 for entities, which have two outputs in front. The answer comes back
// unchecked; callers validate it.
Json pick(Object& utility, const char* kind, const Arguments& arguments, std::size_t promptIndex)
{
    const std::string prompt = arguments.has(promptIndex) ? arguments.text(promptIndex) : "";
    const std::optional<Json> answer = utility.world.commandLine.pick(kind, prompt);
    if (!answer) {
        refuse("Cancelled", E_FAIL);
    }
    return *answer;
}

// The base point does not affect the answer. It is checked before the pick, so a bad one is
// refused while the queued answer is still waiting.
void checkBasePoint(const Object& utility, const Arguments& arguments)
{
    if (arguments.has(0)) {
        point(utility, arguments.value(0));
    }
}

Variant getPoint(Object& self, const Arguments& arguments)
{
    checkBasePoint(self, arguments);
    // The answer passes the same check as an argument, so a point with two coordinates is refused
    // here.
    return toVariant(point(self, pick(self, "point", arguments, 1)));
}

Variant getAngle(Object& self, const Arguments& arguments)
{
    checkBasePoint(self, arguments);
    return toVariant(number(self, pick(self, "angle", arguments, 1)));
}

void getEntity(Object& self, const Arguments& arguments)
{
    const int index = pick(self, "entity", arguments, 2).get<int>();
    // The outputs are filled after the pick and the look-up, so a cancelled pick leaves both
    // untouched. The picked point is reported as the origin, whatever the entity.
    arguments.fill(0, handOut(modelSpaceEntity(self.document(), index)));
    arguments.fill(1, toVariant({0, 0, 0}));
}

void prompt(Object& self, const Arguments& arguments)
{
    self.world.commandLine.messages.push_back(arguments.text(0));
}

} // namespace

const ObjectClass& selectionSetsClass()
{
    static const ObjectClass type{"SelectionSets", collectionMembers() + Members{method("Add", 1, addSelectionSet)}};
    return type;
}

const ObjectClass& utilityClass()
{
    static const ObjectClass type{"Utility",
                                  {
                                      method("Prompt", 1, prompt),
                                      method("GetPoint", 2, getPoint),
                                      method("GetAngle", 2, getAngle),
                                      method("GetEntity", 3, getEntity),
                                  }};
    return type;
}

std::vector<Object*> selectedEntities(const Object& set)
{
    // Filters a copy; the set keeps its own list, erased entities included. A set with nothing but
    // erased ones is refused like an empty one.
    std::vector<Object*> entities = set.items;
    std::erase_if(entities, [](const Object* entity) { return entity->isGone(); });
    if (!set.is(selectionSetClass()) || entities.empty()) {
        refuse("Nothing is selected");
    }
    return entities;
}

} // namespace ovarin::standin::cad
