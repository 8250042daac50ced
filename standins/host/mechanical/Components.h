#pragma once

#include "standins/host/core/Members.h"

/// Definitions, their attributes and their instances. A definition's items are the components that are placed in it.
namespace ovarin::standin::cad {

/// Gives a document the links "Definitions" and "RootDefinition".
void createDefinitions(Object& document);

/// The structure manager's members that make and find definitions.
Members componentMakers();
/// The utility's "CreateAttribute".
Object& createAttribute(Object& utility, const Arguments& arguments);

/// "Definitions" and "Components"; null while the document has no definition.
Json componentsToJson(const Object& document);

} // namespace ovarin::standin::cad
