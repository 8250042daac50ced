// The figure that the import is measured on, both as a document and as the host calls that draw it. Of every twenty
// entities eight are lines, three arcs, two circles and two hatch lines; the others are an ellipse, a curve, a text,
// a connection point and a dimension.
#pragma once

#include "libs/host/Document.h"

#include <cstdint>
#include <string>

namespace ovarin::bench {

/// The text of the document, in millimetres. `entities` is a multiple of twenty.
std::string mixedFigureText(std::int64_t entities);

/// Puts the same entities into a new block of `document` and inserts it, as cheaply as the host allows: each name is
/// looked up and each argument is built only once, and nothing is kept.
void drawMixedFigure(const IAcadDocumentPtr& document, std::int64_t entities);

} // namespace ovarin::bench
