#pragma once

#include "standins/host/core/Object.h"

#include <span>

/// The contents of a drawing (linetypes, layers, blocks and model space) and their JSON.
namespace ovarin::standin::cad {

/// Gives a new document the links "Layers", "Blocks" and "ModelSpace", filled from `drawing`.
void createDatabase(Object& document, const Json& drawing);

/// Appends the model space of a drawing file to that of `document`; layers and blocks that exist already are kept.
/// Refuses a file that cannot be read or holds no drawing, and changes nothing then.
void appendDrawingFile(Object& document, const std::string& file);

/// An entity as a drawing holds it.
Json entityToJson(const Object& entity);
/// The whole drawing.
Json drawingToJson(Object& document);
/// A drawing of these entities, with the blocks that they need.
Json entitiesToJson(const Object& document, std::span<Object* const> entities);

/// Refuses when the file cannot be written.
void writeFile(const std::string& file, const std::string& bytes);

/// An entity of model space; -1 is the last.
Object& modelSpaceEntity(const Object& document, int index);

} // namespace ovarin::standin::cad
