// The catalogue's small services and components.
#pragma once

#include "standins/catalogue/CatalogueObject.h"

namespace ovarin::standin {

CatalogueObjectPtr makeContextService(CatalogueState& state);
CatalogueObjectPtr makeConfigService(CatalogueState& state);
CatalogueObjectPtr makeCommService(CatalogueState& state);
/// Derives identifiers from texts: the same text gives the same identifier, though not by MD5.
CatalogueObjectPtr makeDigest(CatalogueState& state);
CatalogueObjectPtr makeMeasureHandler(CatalogueState& state);

} // namespace ovarin::standin
