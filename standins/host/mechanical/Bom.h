#pragma once

#include "standins/host/core/Object.h"

/// A drawing's bills of materials: the columns of its standard, its tables and their rows.
namespace ovarin::standin::cad {

/// The automation object that leads to them, for the active drawing.
const ObjectClass& symbolManagerClass();
/// The entity that carries a part's data.
const ObjectClass& partReferenceClass();

/// Null while the drawing has neither a column nor a table.
Json bomToJson(Object& document);
void loadBom(Object& document, const Json& section);

} // namespace ovarin::standin::cad
