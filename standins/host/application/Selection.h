#pragma once

#include "standins/host/core/Object.h"

namespace ovarin::standin::cad {

const ObjectClass& selectionSetsClass();
/// A document's prompts and picks.
const ObjectClass& utilityClass();

/// The entities of a selection set that still exist. Refuses any other object, and a set without entities.
std::vector<Object*> selectedEntities(const Object& set);

} // namespace ovarin::standin::cad
