#pragma once

#include "standins/host/core/Object.h"

namespace ovarin::standin::cad {

const ObjectClass& documentsClass();

/// Adds a drawing to the application's "Documents" and makes it the active one.
Object& openDocument(Object& documents, const Json& drawing);

} // namespace ovarin::standin::cad
