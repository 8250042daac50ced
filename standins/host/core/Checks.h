#pragma once

#include "standins/host/core/Object.h"

/// The kinds of value that a property takes. Each gives the value as it is stored, or refuses it.
namespace ovarin::standin::cad::checks {

Json flag(const Object&, const Json& value);
Json integer(const Object&, const Json& value);
Json text(const Object&, const Json& value);
/// A finite number.
Json number(const Object&, const Json& value);
Json positive(const Object&, const Json& value);
Json notZero(const Object&, const Json& value);
/// Above 0 and at most 1.
Json ratio(const Object&, const Json& value);
/// Three finite numbers. `Move` and the default bounding box go by the properties of this kind.
Json point(const Object&, const Json& value);
/// Three finite numbers that are not all 0.
Json direction(const Object&, const Json& value);
/// The x and y of at least two vertices.
Json vertices(const Object&, const Json& value);
Json color(const Object&, const Json& value);
Json lineweight(const Object&, const Json& value);
/// The name of a layer or block.
Json symbolName(const Object&, const Json& value);
/// An attribute's tag, stored in capitals.
Json tag(const Object&, const Json& value);
/// A layer of the object's drawing, stored as the layer spells itself.
Json layer(const Object& self, const Json& value);
/// A linetype that the object's drawing has loaded.
Json linetype(const Object& self, const Json& value);

} // namespace ovarin::standin::cad::checks
