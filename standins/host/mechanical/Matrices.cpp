/*
 * Builds the matrices, points and vectors that the host hands out, and does the arithmetic on
 * them. A matrix is an object whose properties "Origin" and "Axes" hold a Placement; transformOf
 * reads them and setTransform writes them, and all the members here go through these two.
 * SetToRotation and SetTranslation change the matrix they are called on, while Inverse and
 * PreMultipliedBy leave it alone and return a new one. Views keep their transforms in the same two
 * properties, so the same functions serve them.
 */
#include "standins/host/mechanical/Matrices.h"

#include "standins/host/core/Members.h"
#include "standins/host/core/World.h"
#include "standins/host/drawing/Entities.h"

#include <cmath>

namespace ovarin::standin::cad {
namespace {

using namespace checks;

constexpr std::size_t kDimensions = 3;

double dot(const Vector& a, const Vector& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vector cross(const Vector& a, const Vector& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

const ObjectClass& pointClass()
{
    static const ObjectClass type{"GePoint", {readOnly(property("Coordinates", point))}};
    return type;
}

// Shares the point's members but is a class object of its own, so callers can ask for one or the
// other.
const ObjectClass& vectorClass()
{
    static const ObjectClass type{"GeVector", pointClass().members};
    return type;
}

Vector coordinatesArgument(const Arguments& arguments, std::size_t index, const ObjectClass& type)
{
    return pointOf(arguments.object(index, type), "Coordinates");
}

Member coordinatesMaker(const std::string& name, const ObjectClass& type)
{
    // The lambda keeps a reference to the class, which holds because the classes passed in are
    // static locals.
    return method(name, kDimensions, [&type](Object& self, const Arguments& arguments) -> Object& {
        const Json coordinates{arguments.value(0), arguments.value(1), arguments.value(2)};
        return self.world.create(type, &self, {{"Coordinates", coordinates}});
    });
}

// Reads the transform as a 4 by 4 matrix with indices from 0 to 3. Axes are stored as columns, so
// entry (1, 0) is axes[0][1] and entry (0, 3) is origin[0].
Variant entry(Object& self, const Arguments& arguments)
{
    const auto row = integer(self, arguments.value(0)).get<std::size_t>();
    const auto column = integer(self, arguments.value(1)).get<std::size_t>();
    if (row > kDimensions || column > kDimensions) {
        refuse("No such entry");
    }
    // The bottom row is not stored; it is 0, 0, 0, 1 for every transform.
    if (row == kDimensions) {
        return Variant(column == kDimensions ? 1.0 : 0.0);
    }
    const Placement transform = transformOf(self);
    return Variant(column == kDimensions ? transform.origin[row] : transform.axes[column][row]);
}

// Replaces the whole transform, including an earlier translation.
void setToRotation(Object& self, const Arguments& arguments)
{
    const auto angle = number(self, arguments.value(0)).get<double>();
    const auto given = direction(self, coordinatesArgument(arguments, 1, vectorClass())).get<Vector>();
    const Vector centre = coordinatesArgument(arguments, 2, pointClass());
    // The formula below needs an axis of length one, and the division a vector that is not zero.
    const Vector axis = along({}, given, 1.0 / std::sqrt(dot(given, given)));

    Placement rotation;
    for (Vector& unit : rotation.axes) {
        // Splits the unit vector into a part along the axis, which stays, and a part across it,
        // which turns. For 90 degrees about z, the x axis has nothing along z, its cosine part
        // vanishes and cross(z, x) gives (0, 1, 0).
        const Vector onAxis = along({}, axis, dot(axis, unit));
        unit = along(along(onAxis, along(unit, onAxis, -1.0), std::cos(angle)), cross(axis, unit), std::sin(angle));
    }
    // Keeps the centre where it is. With centre (1, 0, 0) and 90 degrees about z, the turned
    // centre is (0, 1, 0), so the origin becomes (1, -1, 0).
    rotation.origin = along(centre, rotation.turn(centre), -1.0);
    setTransform(self, rotation);
}

// Changes the origin only; the axes keep their rotation.
void setTranslation(Object& self, const Arguments& arguments)
{
    Placement transform = transformOf(self);
    transform.origin = coordinatesArgument(arguments, 0, vectorClass());
    setTransform(self, transform);
}

/// Every matrix here is a rigid motion, so its axes are inverted by transposing them.
Object& inverse(Object& self, const Arguments&)
{
    const Placement transform = transformOf(self);
    Placement inverted;
    for (std::size_t axis = 0; axis < kDimensions; ++axis) {
        inverted.axes[axis] = {transform.axes[0][axis], transform.axes[1][axis], transform.axes[2][axis]};
    }
    // Needs the inverted axes from the loop above, because the old origin has to be turned back
    // before it is negated.
    inverted.origin = along({}, inverted.turn(transform.origin), -1.0);
    return makeMatrix(self.world, inverted);
}

// The argument is the outer transform: a point goes through this matrix first and then through the
// argument.
Object& preMultipliedBy(Object& self, const Arguments& arguments)
{
    return makeMatrix(self.world, matrixArgument(arguments, 0).place(transformOf(self)));
}

const ObjectClass& matrixClass()
{
    static const ObjectClass type{"GeMatrix",
                                  {
                                      {.name = "Entry", .get = entry},
                                      method("SetToRotation", 3, setToRotation),
                                      method("SetTranslation", 1, setTranslation),
                                      method("Inverse", 0, inverse),
                                      method("PreMultipliedBy", 1, preMultipliedBy),
                                  }};
    return type;
}

} // namespace

const ObjectClass& geometryApplicationClass()
{
    static const ObjectClass type{
        "GeApplication",
        {
            method("Matrix", 0, [](Object& self, const Arguments&) -> Object& { return makeMatrix(self.world, {}); }),
            coordinatesMaker("Point", pointClass()),
            coordinatesMaker("Vector", vectorClass()),
        }};
    return type;
}

Placement transformOf(const Object& object)
{
    return {pointOf(object, "Origin"), object.properties.at("Axes").get<decltype(Placement::axes)>()};
}

void setTransform(Object& object, const Placement& transform)
{
    object.properties["Origin"] = transform.origin;
    object.properties["Axes"] = transform.axes;
}

// The object starts without properties, so setTransform has to fill it before transformOf can read
// it.
Object& makeMatrix(World& world, const Placement& transform)
{
    Object& matrix = world.create(matrixClass(), world.application, Json::object());
    setTransform(matrix, transform);
    return matrix;
}

Placement matrixArgument(const Arguments& arguments, std::size_t index)
{
    return transformOf(arguments.object(index, matrixClass()));
}

// Looks only at where the x axis ends up in the xy plane, so a tilt is lost. The result lies
// between -pi and pi; an x axis turned to (0, 1, 0) gives pi / 2.
double angleOf(const Placement& transform)
{
    return std::atan2(transform.axes[0][1], transform.axes[0][0]);
}

} // namespace ovarin::standin::cad
