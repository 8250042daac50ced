/*
 * Builds the tree of components in a document. A definition holds components as its items; each
 * component links to the definition it shows, and that definition lists the component among its
 * instances. placeIn sets up both directions and keeps the tree free of cycles, and
 * removeComponent undoes both. Callers either place an existing definition or fill in a
 * descriptor, whose "Create" makes a new definition and places it. Output lists the definitions
 * flat and refers to components by name.
 */
#include "standins/host/mechanical/Components.h"

#include "standins/host/mechanical/Lists.h"
#include "standins/host/mechanical/Matrices.h"
#include "standins/host/mechanical/Views.h"

namespace ovarin::standin::cad {
namespace {

using namespace checks;

// Declared early because addComponent checks its argument against this class, while the class in
// turn lists addComponent among its methods.
const ObjectClass& definitionClass();

// Attributes

Variant getField(Object& self, const Arguments& arguments)
{
    // The field is chosen by the name of a property; at throws for a name the attribute does not
    // have.
    return toVariant(self.properties.at(arguments.text(0)));
}

void setField(Object& self, const Arguments& arguments)
{
    // Writing chooses the field by number, unlike reading: it takes a VT_INT of 1, which leads to
    // "Value". The same number in another integer type is refused.
    if (arguments.variant(0).type() != VT_INT || arguments.value(0) != 1) {
        refuse("No such field");
    }
    self.properties["Value"] = arguments.text(1);
}

const ObjectClass& mechanicalAttributeClass()
{
    static const ObjectClass type{"McadAttribute",
                                  {
                                      readOnly(property("Name", text)),
                                      readOnly(property("Value", text, "")),
                                      {.name = "Field", .get = getField},
                                      method("SetField", 2, setField),
                                  }};
    return type;
}

void addAttribute(Object& self, const Arguments& arguments)
{
    // An attribute is made on its own by createAttribute and becomes part of a definition here.
    // Names must be unique within one definition, while two definitions may each have the same
    // one.
    Object& attribute = arguments.object(0, mechanicalAttributeClass());
    std::vector<Object*>& attributes = self.link("Attributes").items;
    if (!those(attributes, [&](const Object& other) { return other.text("Name") == attribute.text("Name"); }).empty()) {
        refuse("There is an attribute named " + attribute.text("Name"));
    }
    attributes.push_back(&attribute);
}

// Components

const ObjectClass& componentsClass()
{
    static const ObjectClass type{"Components", collectionMembers()};
    return type;
}

/// Whether `inner` is `definition`, or is placed in it at whatever depth.
bool reaches(const Object& definition, const Object& inner)
{
    // The recursion ends because placeIn refuses every placement that would close a loop. With B
    // placed in A and C in B, reaches(A, C) is true by way of B.
    return &definition == &inner ||
           std::any_of(definition.items.begin(), definition.items.end(),
                       [&](const Object* part) { return reaches(part->link("ComponentDefinition"), inner); });
}

Object& placeIn(Object& owner, Object& definition)
{
    // The test comes before anything is created, so a refusal leaves both definitions as they
    // were. If A contains B, placing A in B is refused, and so is placing A in itself.
    if (reaches(definition, owner)) {
        refuse("Component " + definition.text("Name") + " would contain itself");
    }
    Object& component = owner.addItem(componentClass());
    component.links["ComponentDefinition"] = &definition;
    // This entry mirrors the component's link to its definition; whoever removes the component has
    // to take it out again.
    definition.link("Instances").items.push_back(&component);
    return component;
}

Object& addComponent(Object& self, const Arguments& arguments)
{
    // The matrix is checked but its result is not used: the component records no position.
    matrixArgument(arguments, 1);
    return placeIn(self, arguments.object(0, definitionClass()));
}

void removeComponent(Object& self, const Arguments& arguments)
{
    Object& component = arguments.object(0, componentClass());
    // The component must be placed directly in this definition; one nested deeper has another
    // owner and is refused.
    if (component.owner != &self) {
        refuse("Not a component of this definition");
    }
    // The views and the entry among the instances go first, since both steps still need the
    // component and its links. Erasing it earlier would leave the definition listing an erased
    // instance.
    deleteViewsOf(component);
    std::erase(component.link("ComponentDefinition").link("Instances").items, &component);
    component.erase();
}

// Definitions

/// Answers whether the collection has an item of the name in the first argument, and hands it out in the second.
Variant findIn(const Object& collection, const Arguments& arguments)
{
    Object* found = collection.findItem(arguments.text(0));
    // The second argument is filled in either case, with null when nothing is found.
    arguments.fill(1, handOut(found));
    return Variant(found != nullptr);
}

const ObjectClass& definitionClass()
{
    // The name defaults to an empty text because the root definition is created without one.
    // "Views" is no readable member; callers reach it through "FindViewDefinition".
    static const ObjectClass type{
        "ComponentDefinition",
        {
            readOnly(property("Name", text, "")),
            computed("Components", [](Object& self) { return handOutList(self, componentsClass(), self.items); }),
            link("Instances"),
            link("Attributes"),
            method("AddAttribute", 2, addAttribute),
            method("AddComponent", 2, addComponent),
            method("RemoveComponent", 1, removeComponent),
            method("FindViewDefinition", 2,
                   [](Object& self, const Arguments& arguments) { return findIn(self.link("Views"), arguments); }),
        }};
    return type;
}

// Adds the links that the members of a definition rely on. It has to run for every new definition,
// the root included, before a component, attribute or view is added.
Object& equip(Object& definition)
{
    static const ObjectClass attributesClass{"McadAttributes", collectionMembers()};
    static const ObjectClass viewDefinitionsClass{"ViewDefinitions", {}};
    definition.addLink("Instances", componentsClass());
    definition.addLink("Attributes", attributesClass);
    definition.addLink("Views", viewDefinitionsClass);
    return definition;
}

void createFromDescriptor(Object& self, const Arguments&)
{
    const Object& document = self.document();
    // Without an "Owner" the new component goes to the top level, below the root definition.
    Object& owner = self.links.contains("Owner") ? self.link("Owner") : document.link("RootDefinition");
    Object& definition = equip(addNamedItem(document.link("Definitions"), definitionClass(), self.text("Name")));
    Object& component = placeIn(owner, definition);
    // "Create" returns nothing, so the caller reads the new component from the descriptor's
    // "Component" afterwards.
    self.links["Component"] = &component;
    if (self.links.contains("FirstView")) {
        addDescribedView(component, self.link("FirstView"));
    }
}

Object& newComponentDescriptor(Object& self, const Arguments&)
{
    static const ObjectClass type{"ComponentDescriptor",
                                  {
                                      property("Name", text, ""),
                                      linkTo("Owner", definitionClass()),
                                      linkTo("FirstView", viewDescriptorClass()),
                                      link("Component"),
                                      method("Create", 0, createFromDescriptor),
                                  }};
    return self.world.create(type, &self, Json::object());
}

Json componentNames(const Object& definition)
{
    Json names = Json::array();
    for (const Object* component : definition.items) {
        // There is one name for each placement, so a definition that is placed twice in the same
        // owner appears twice.
        names.push_back(component->link("ComponentDefinition").text("Name"));
    }
    return names;
}

Json definitionToJson(const Object& definition)
{
    Json attributes = Json::object();
    for (const Object* attribute : definition.link("Attributes").items) {
        attributes[attribute->text("Name")] = attribute->text("Value");
    }
    return {{"Name", definition.text("Name")},
            {"Attributes", std::move(attributes)},
            {"Views", namesOf(definition.link("Views").items)},
            {"Components", componentNames(definition)}};
}

} // namespace

void createDefinitions(Object& document)
{
    static const ObjectClass definitionsClass{"Definitions", {}};
    document.addLink("Definitions", definitionsClass);
    // The root stands beside "Definitions" and not in it, so "FindDefinition" does not search it
    // and it is not written as a definition of its own.
    equip(document.addLink("RootDefinition", definitionClass()));
}

Members componentMakers()
{
    return {
        computed("RootDefinition", [](Object& self) { return handOut(self.document().link("RootDefinition")); }),
        method("FindDefinition", 2,
               [](Object& self, const Arguments& arguments) {
                   return findIn(self.document().link("Definitions"), arguments);
               }),
        method("NewComponentDescriptor", 0, newComponentDescriptor),
    };
}

Object& createAttribute(Object& utility, const Arguments& arguments)
{
    // Only the name is read from the arguments; the value is set later through "SetField".
    return utility.world.create(mechanicalAttributeClass(), &utility, {{"Name", arguments.text(0)}});
}

Json componentsToJson(const Object& document)
{
    // Starts as null and becomes an array with the first push_back, so null below means that there
    // was no definition.
    Json definitions;
    for (const Object* definition : document.link("Definitions").items) {
        definitions.push_back(definitionToJson(*definition));
    }
    if (definitions.is_null()) {
        return nullptr;
    }
    return {{"Definitions", std::move(definitions)}, {"Components", componentNames(document.link("RootDefinition"))}};
}

} // namespace ovarin::standin::cad
