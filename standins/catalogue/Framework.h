#pragma once

#include "standins/catalogue/CatalogueObject.h"

namespace ovarin::standin {

/// The engine's application framework, with its dispatch and both message interfaces.
CatalogueObjectPtr makeFramework(CatalogueState& state);

/// Calls the slots that are connected to `signal`. A slot that fails is noted among the errors.
void emitFrameworkSignal(CatalogueState& state, const std::string& signal);

} // namespace ovarin::standin
