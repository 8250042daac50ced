#pragma once

#include "standins/catalogue/CatalogueObject.h"

namespace ovarin::standin {

/// Makes the objects that stand for tree nodes. It knows every key but the empty one.
CatalogueObjectPtr makeMetaObjectFactory(CatalogueState& state);

/// Appends the settings "creationOptions" and "attributes" to those that a document carries already, which therefore
/// come first. They go to the node it is given, to a shell header's document, and to each figure of a drawing.
CatalogueObjectPtr makeMetaOptionService(CatalogueState& state);

} // namespace ovarin::standin
