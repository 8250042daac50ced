#pragma once

#include "standins/host/core/Members.h"

/// The views of components, which are the folders of the structure. A view's items are its entities; its links are
/// "Component", "Definition" and, when it is nested, "Parent".
namespace ovarin::standin::cad {

/// Gives a document the link "Folders", whose items are all its views in the order of their making.
void createFolders(Object& document);

/// What a view belongs to. Its owner is the definition in which it is placed, and it links to its own.
const ObjectClass& componentClass();
const ObjectClass& viewDescriptorClass();

/// The structure manager's members that make views.
Members viewMakers();
void addDescribedView(Object& component, const Object& descriptor);
void deleteViewsOf(const Object& component);

/// Null for an entity outside the structure.
Object* viewContaining(const Object& document, const Object& entity);

/// The tree of views.
Json viewsToJson(const Object& document);

} // namespace ovarin::standin::cad
