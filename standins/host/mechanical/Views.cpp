/*
 * Keeps the tree of component views and moves their block references along with them. All views of
 * a document sit in one flat list under its "Folders" link, and the tree exists only through their
 * "Parent" links. A view definition stores the properties its entities had when it was made, and
 * place derives the entities' positions from those and from the transforms of the view and its
 * parents. Views come from free entities, from an existing definition or from a descriptor, and
 * all three ways end in addView. Saving walks the same tree from the top.
 */
#include "standins/host/mechanical/Views.h"

#include "standins/host/drawing/BlockReference.h"
#include "standins/host/drawing/Entities.h"
#include "standins/host/mechanical/Lists.h"
#include "standins/host/mechanical/Matrices.h"

namespace ovarin::standin::cad {
namespace {

using namespace checks;

// Object identifiers are as wide as a pointer, so the expected element type depends on the
// platform's word size.
constexpr VARTYPE kIdType = sizeof(std::intptr_t) == sizeof(std::int64_t) ? VT_I8 : VT_I4;

// Declared ahead because addView and folderArgument use the class before its member table can be
// written.
const ObjectClass& viewClass();

// The tree

Object* parentOf(const Object& view)
{
    return view.links.contains("Parent") ? &view.link("Parent") : nullptr;
}

/// The views at the top for a null `parent`.
std::vector<Object*> viewsIn(const Object& document, const Object* parent)
{
    return those(document.link("Folders").items, [&](const Object& view) { return parentOf(view) == parent; });
}

/// The views whose "Component" or "Definition" is `target`.
std::vector<Object*> viewsWith(const char* link, const Object& target)
{
    // Reads the link of every view in the document, so no view may stay in the list without its
    // "Component" and "Definition"; addView sets both at once.
    return those(target.document().link("Folders").items,
                 [&](const Object& view) { return &view.link(link) == &target; });
}

// Goes up to the top and applies the outermost transform last. Without rotation, a view at (1, 0,
// 0) in a parent at (10, 0, 0) lies at (11, 0, 0).
Placement inWorld(const Object& view)
{
    return parentOf(view) ? inWorld(view.link("Parent")).place(transformOf(view)) : transformOf(view);
}

/// Places the view, and takes its entities and those of all views in it along.
void place(Object& view, const Placement& transform)
{
    // Has to come first, since inWorld reads the stored transform.
    setTransform(view, transform);
    const Placement world = inWorld(view);
    // Starting from the definition's originals instead of the current positions keeps repeated
    // moves from adding up. Item n of the view belongs to entry n of "Entities", so both must keep
    // the same order and the view may not have more items than the definition has entries.
    const Json& originals = view.link("Definition").properties.at("Entities");
    for (std::size_t index = 0; index < view.items.size(); ++index) {
        const Json& original = originals.at(index);
        placeReference(*view.items[index], world.place(original.at("InsertionPoint").get<Vector>()),
                       original.at("Rotation").get<double>() + angleOf(world));
    }
    // The nested views keep their own transforms, but their entities depend on this one and have
    // to be placed again.
    for (Object* nested : viewsIn(view.document(), &view)) {
        place(*nested, transformOf(*nested));
    }
}

// Works from the innermost views outwards, so each nested view goes while its parent is still
// there. The entities are erased from the drawing too, not just released from the view.
void deleteView(Object& view)
{
    for (Object* nested : viewsIn(view.document(), &view)) {
        deleteView(*nested);
    }
    for (Object* entity : view.items) {
        entity->erase();
    }
    view.erase();
}

// Making views

const ObjectClass& viewDefinitionClass()
{
    // The entities' properties are kept on the same object under "Entities", but are not listed as
    // a member.
    static const ObjectClass type{"ViewDefinition", {readOnly(property("Name", text))}};
    return type;
}

Object& addView(Object& definition, Object& component, Object* parent, std::vector<Object*> entities,
                const Placement& transform)
{
    Object& view = component.document().link("Folders").addItem(viewClass(), {{"Name", definition.text("Name")}});
    // The links must be in place before the call of place below, which reads "Definition" and
    // "Parent".
    view.links = {{"Definition", &definition}, {"Component", &component}};
    // A view at the top has no "Parent" link at all; parentOf tests for its presence.
    if (parent) {
        view.links["Parent"] = parent;
    }
    view.items = std::move(entities);
    place(view, transform);
    return view;
}

// Checks for entities before it adds anything, so a refusal leaves no definition behind. The name
// must be new among the views of the component's definition.
Object& defineView(Object& component, const std::string& name, const std::vector<Object*>& entities)
{
    if (entities.empty()) {
        refuse("A view needs entities");
    }
    Object& definition = addNamedItem(component.link("ComponentDefinition").link("Views"), viewDefinitionClass(), name);
    for (const Object* entity : entities) {
        // Stores a copy of the properties as they are now. Callers must therefore define the view
        // before addView moves the same entities. The first push_back turns the missing value into
        // an array.
        definition.properties["Entities"].push_back(entity->properties);
    }
    return definition;
}

/// A view with entities of its own, and with copies of what is nested in `model`.
Object& repeatView(Object& definition, Object& component, Object* parent, const Placement& transform,
                   const Object* model)
{
    // The new block references start with the original properties; addView then moves them to
    // their place.
    std::vector<Object*> entities;
    for (const Json& original : definition.properties.at("Entities")) {
        entities.push_back(&addBlockReference(component.document().link("ModelSpace"), original));
    }
    // Must exist before the loop below, which makes it the parent of the copies.
    Object& view = addView(definition, component, parent, std::move(entities), transform);
    if (model) {
        for (const Object* nested : viewsIn(view.document(), model)) {
            // Each nested view keeps its transform relative to its parent and serves as the model
            // for its own copy, so the whole branch is repeated.
            repeatView(nested->link("Definition"), nested->link("Component"), &view, transformOf(*nested), nested);
        }
    }
    return view;
}

// Returns the entities in the order given, which becomes the order of the definition's entries.
// One unsuitable identifier refuses the whole array.
std::vector<Object*> entitiesArgument(const Object& document, const Variant& ids)
{
    if (ids.type() != (VT_ARRAY | kIdType)) {
        refuse("Not an array of object identifiers", DISP_E_TYPEMISMATCH);
    }
    std::vector<Object*> entities;
    for (const Variant& id : ids.toArray().value_or(std::vector<Variant>())) {
        Object* entity = document.world.find(id.toInteger().value_or(0));
        // The null test has to stay first, as the others use the entity. One that already belongs
        // to a view is turned down, since two views would both move it.
        if (!entity || entity->isGone() || !entity->is(blockReferenceClass()) ||
            entity->owner != &document.link("ModelSpace") || viewContaining(document, *entity)) {
            refuse("Not a free block reference of the model space");
        }
        entities.push_back(entity);
    }
    return entities;
}

// Null when the caller leaves the argument out, which puts the view at the top.
Object* folderArgument(const Arguments& arguments, std::size_t index)
{
    return arguments.has(index) ? &arguments.object(index, viewClass()) : nullptr;
}

Object& addViewFromEntities(Object& self, const Arguments& arguments)
{
    // All arguments are read and checked before defineView makes the first change.
    Object& component = arguments.object(0, componentClass());
    const Placement transform = matrixArgument(arguments, 1);
    const std::vector<Object*> entities = entitiesArgument(self.document(), arguments.variant(3));
    Object* parent = folderArgument(arguments, 4);
    Object& definition = defineView(component, arguments.text(5), entities);
    arguments.fill(6, handOut(definition));
    // The given entities themselves become the view's items, without copies. One at (1, 2, 0)
    // under a transform that shifts by (10, 0, 0) moves to (11, 2, 0).
    return addView(definition, component, parent, entities, transform);
}

Object& addViewFromDefinition(Object&, const Arguments& arguments)
{
    Object& definition = arguments.object(0, viewDefinitionClass());
    Object& component = arguments.object(1, componentClass());
    Object* parent = folderArgument(arguments, 3);
    if (definition.owner != &component.link("ComponentDefinition").link("Views")) {
        refuse("Not a view definition of this component");
    }
    // Goes from the parent up to the top. Without this check the new view could land inside its
    // own model, and repeatView would keep copying what it had just added.
    for (const Object* around = parent; around; around = parentOf(*around)) {
        if (&around->link("Definition") == &definition) {
            refuse("View " + definition.text("Name") + " would contain itself");
        }
    }
    // Looked up before the new view exists, so that it cannot become its own model. The first view
    // found supplies the nested views; with none, only the definition's entities are repeated.
    const std::vector<Object*> others = viewsWith("Definition", definition);
    return repeatView(definition, component, parent, matrixArgument(arguments, 2),
                      others.empty() ? nullptr : others.front());
}

// The host's members

Variant getTransform(Object& self, const Arguments&)
{
    // Hands out a fresh matrix. Changing it does not move the view until it is assigned to
    // "Transform".
    return handOut(makeMatrix(self.world, transformOf(self)));
}

Variant putTransform(Object& self, const Arguments& arguments)
{
    place(self, matrixArgument(arguments, 0));
    return {};
}

Variant isContainedIn(Object& self, const Arguments& arguments)
{
    // True for the direct parent only, not for a view further up.
    return Variant(parentOf(self) == &arguments.object(0, viewClass()));
}

Variant putEntities(Object& self, const Arguments& arguments)
{
    // The descriptor holds the entities as its items until addDescribedView uses them.
    self.items = entitiesArgument(self.document(), arguments.variant(0));
    return {};
}

const ObjectClass& viewClass()
{
    static const ObjectClass type{"ComponentView",
                                  {
                                      readOnly(property("Name", text)),
                                      {.name = "Transform", .get = getTransform, .put = putTransform},
                                      computed("Owner", [](Object& self) { return handOut(self.owner); }),
                                      method("IsContainedIn", 2, isContainedIn),
                                      method("Delete", 0, [](Object& self, const Arguments&) { deleteView(self); }),
                                  }};
    return type;
}

// Saving

std::ptrdiff_t indexOf(const Object* object, const std::vector<Object*>& among)
{
    // Counts from 0, and gives the size of the list when the object is not in it.
    return std::find(among.begin(), among.end(), object) - among.begin();
}

// Writes one level of the tree and calls itself for the next. Positions and rotations are relative
// to the parent view.
Json treeToJson(const Object& document, const Object* parent)
{
    Json views = Json::array();
    for (const Object* view : viewsIn(document, parent)) {
        const Object& component = view->link("Component");
        const Object& definition = component.link("ComponentDefinition");
        // Numbers an instance among those of the same definition with the same owner, counting
        // from 1. If the instances have the owners P, Q and P, the third is number 2.
        const std::vector<Object*> siblings = those(
            definition.link("Instances").items, [&](const Object& other) { return other.owner == component.owner; });
        Json entities = Json::array();
        // A view still lists entities that were erased on their own, so these are left out here.
        for (const Object* entity : those(view->items, [](const Object& each) { return !each.isGone(); })) {
            entities.push_back(indexOf(entity, entity->owner->items));
        }
        views.push_back({{"Name", view->text("Name")},
                         {"Component", definition.text("Name")},
                         {"Instance", indexOf(&component, siblings) + 1},
                         {"Position", transformOf(*view).origin},
                         {"Rotation", angleOf(transformOf(*view))},
                         {"Entities", std::move(entities)},
                         {"Views", treeToJson(document, view)}});
    }
    return views;
}

} // namespace

// The linked object holds the views as its items; its "Folders" member hands out a new list of
// them at each call.
void createFolders(Object& document)
{
    static const ObjectClass foldersClass{"Folders", collectionMembers()};
    static const ObjectClass ownerClass{
        "FolderOwner", {computed("Folders", [](Object& self) { return handOutList(self, foldersClass, self.items); })}};
    document.addLink("Folders", ownerClass);
}

// "Views" is searched for anew at each reading, so a list handed out earlier does not follow later
// changes.
const ObjectClass& componentClass()
{
    static const ObjectClass viewsClass{"ComponentViews", collectionMembers()};
    static const ObjectClass type{
        "Component",
        {
            link("ComponentDefinition"),
            computed("Views", [](Object& self) { return handOutList(self, viewsClass, viewsWith("Component", self)); }),
        }};
    return type;
}

const ObjectClass& viewDescriptorClass()
{
    static const ObjectClass type{"ViewDescriptor",
                                  {
                                      property("Name", text, ""),
                                      {.name = "Entities", .put = putEntities},
                                      linkTo("ParentView", viewClass()),
                                  }};
    return type;
}

// The numbers are the argument counts, including optional ones and the one through which AddView
// returns the definition.
Members viewMakers()
{
    return {
        method("AddView", 7, addViewFromEntities),
        method("AddViewFromDefinition", 4, addViewFromDefinition),
        method("NewViewDescriptor", 0,
               [](Object& self, const Arguments&) -> Object& {
                   return self.world.create(viewDescriptorClass(), &self, Json::object());
               }),
    };
}

// Uses a default placement, since a descriptor has no transform. Its items serve both as the
// pattern for the definition and as the view's entities.
void addDescribedView(Object& component, const Object& descriptor)
{
    Object* parent = descriptor.links.contains("ParentView") ? &descriptor.link("ParentView") : nullptr;
    addView(defineView(component, descriptor.text("Name"), descriptor.items), component, parent, descriptor.items, {});
}

// Takes along all views nested in these, even those of other components.
void deleteViewsOf(const Object& component)
{
    for (Object* view : viewsWith("Component", component)) {
        deleteView(*view);
    }
}

// Searches the items of every view in the document, so it needs no link from the entity back to
// its view.
Object* viewContaining(const Object& document, const Object& entity)
{
    const std::vector<Object*> views = those(document.link("Folders").items, [&](const Object& view) {
        return std::find(view.items.begin(), view.items.end(), &entity) != view.items.end();
    });
    return views.empty() ? nullptr : views.front();
}

Json viewsToJson(const Object& document)
{
    return treeToJson(document, nullptr);
}

} // namespace ovarin::standin::cad
