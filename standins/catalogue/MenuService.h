#pragma once

#include "standins/catalogue/CatalogueObject.h"

namespace ovarin::standin {

/// Gives the menu, and translates resource texts.
CatalogueObjectPtr makeMenuService(CatalogueState& state);

} // namespace ovarin::standin
