/*
 * Describes the kinds of entity as tables of members, and moves and measures entities by reading
 * those tables. makeShapes is the central list: each row gives a class, the block's method that
 * adds it and, by the order of its own members, that method's arguments. moveEntity and extend
 * recognise coordinates by a member's check function, so the choice of check decides whether a
 * property moves and counts for the bounding box. Kinds whose outline is more than their points
 * bring a function of their own for the box.
 */
#include "standins/host/drawing/Entities.h"

#include "libs/platform/Text.h"

#include <algorithm>

namespace ovarin::standin::cad {
namespace {

using namespace checks;

constexpr int kColorByLayer = 256;
constexpr int kLineweightByLayer = -1;
constexpr double kDefaultHeight = 2.5;

void extendArc(const Object& self, const Placement& placement, Extents& extents)
{
    const double radius = self.number("Radius");
    // The centre is a place, but the radii are directions, hence turn instead of place. A circle
    // has no angles and passes 0 and 0, as the ellipse below does for its full outline.
    extents.addArc(placement.place(pointOf(self, "Center")), placement.turn({radius, 0, 0}),
                   placement.turn({0, radius, 0}), self.properties.value("StartAngle", 0.0),
                   self.properties.value("EndAngle", 0.0));
}

void extendEllipse(const Object& self, const Placement& placement, Extents& extents)
{
    const Vector major = pointOf(self, "MajorAxis");
    // The major axis turned by a quarter and scaled by the ratio: (4, 0, 0) with 0.5 gives (0, 2,
    // 0).
    const Vector minor = along({}, {-major[1], major[0], 0}, self.number("RadiusRatio"));
    extents.addArc(placement.place(pointOf(self, "Center")), placement.turn(major), placement.turn(minor), 0, 0);
}

void extendPolyline(const Object& self, const Placement& placement, Extents& extents)
{
    const auto coordinates = self.properties.at("Coordinates").get<std::vector<double>>();
    // Coordinates holds x and y in turn: 0, 0, 5, 3 are the points (0, 0) and (5, 3).
    for (std::size_t index = 0; index < coordinates.size(); index += 2) {
        extents.add(placement.place(Vector{coordinates[index], coordinates[index + 1], 0}));
    }
}

void extendText(const Object& self, const Placement& placement, Extents& extents)
{
    const double height = self.number("Height");
    // Counted in UTF-16 units, so that é counts once and not as its two bytes of UTF-8.
    const auto characters = static_cast<double>(platform::fromUtf8(self.text("TextString")).size());
    // A unit square stretched to the text, each character taken as wide as it is high: 3
    // characters of height 2.5 give 7.5 by 2.5. Kinds without Rotation are measured at angle 0.
    const Placement box = placement.place(Placement::of(
        {}, pointOf(self, "InsertionPoint"), {height * characters, height, 1}, self.properties.value("Rotation", 0.0)));
    for (const Vector& corner : {Vector{0, 0, 0}, Vector{1, 0, 0}, Vector{0, 1, 0}, Vector{1, 1, 0}}) {
        extents.add(box.place(corner));
    }
}

void getBoundingBox(Object& self, const Arguments& arguments)
{
    Extents extents;
    extend(self, {}, extents);
    // Happens, for example, with a reference to an empty block.
    if (extents.isEmpty()) {
        refuse("Null extents", E_FAIL);
    }
    arguments.fill(0, Variant::arrayOf(extents.lowest()));
    arguments.fill(1, Variant::arrayOf(extents.highest()));
}

Members dimensionMembers(const Members& own)
{
    return entityMembers({
               setting("TextRotation", number, 0.0),
               setting("TextColor", color, 0),
               setting("DimensionLinetype", linetype, "ByBlock"),
               setting("DimensionLineColor", color, 0),
               setting("DimensionLineWeight", lineweight, -2),
           }) +
           own;
}

Members extensionLineMembers()
{
    return {
        setting("ExtLine1Linetype", linetype, "ByBlock"),
        setting("ExtLine2Linetype", linetype, "ByBlock"),
        setting("ExtensionLineColor", color, 0),
        setting("ExtensionLineWeight", lineweight, -2),
    };
}

Members attributeMembers()
{
    return entityMembers({
        property("TagString", tag),
        property("TextString", text, ""),
        property("InsertionPoint", point, Vector{}),
        property("Height", positive, kDefaultHeight),
    });
}

/// A kind of entity, and the block's method whose arguments are its own properties.
struct Shape {
    std::string adderName;
    std::vector<std::string> arguments;
    ObjectClass type;
};

// The order of the own members is the order of the method's arguments: AddCircle takes Center and
// then Radius. The common members are not arguments, so reordering a row changes how its method is
// called.
Shape shape(const std::string& name, const std::string& objectName, Members common, const Members& own,
            decltype(ObjectClass::extend) extendBy = nullptr)
{
    std::vector<std::string> arguments;
    for (const Member& member : own) {
        arguments.push_back(member.name);
    }
    return {"Add" + name, arguments, {name, std::move(common) + own, objectName, extendBy}};
}

std::vector<Shape> makeShapes()
{
    const Members entity = entityMembers({});
    const Members round = dimensionMembers({});
    const Members extended = dimensionMembers(extensionLineMembers());
    const Member centre = property("Center", point);
    const Member radius = property("Radius", positive);
    const Member first = property("ExtLine1Point", point);
    const Member second = property("ExtLine2Point", point);
    const Member textPosition = property("TextPosition", point);
    const Member chordPoint = property("ChordPoint", point);
    const Member leader = property("LeaderLength", number);
    // Rows without a function at the end are measured by their points; lengths and angles such as
    // LeaderLength do not count there.
    return {
        shape("Point", "AcDbPoint", entity, {property("Coordinates", point)}),
        shape("Line", "AcDbLine", entity, {property("StartPoint", point), property("EndPoint", point)}),
        shape("Circle", "AcDbCircle", entity, {centre, radius}, extendArc),
        shape("Arc", "AcDbArc", entity, {centre, radius, property("StartAngle", number), property("EndAngle", number)},
              extendArc),
        shape("Ellipse", "AcDbEllipse", entity,
              {centre, property("MajorAxis", direction), property("RadiusRatio", ratio)}, extendEllipse),
        shape("LightWeightPolyline", "AcDbPolyline", entity, {property("Coordinates", vertices)}, extendPolyline),
        shape("Text", "AcDbText", entity,
              {property("TextString", text), property("InsertionPoint", point), property("Height", positive)},
              extendText),
        shape("DimAligned", "AcDbAlignedDimension", extended, {first, second, textPosition}),
        shape("DimRotated", "AcDbRotatedDimension", extended,
              {first, second, property("DimLineLocation", point), property("RotationAngle", number)}),
        shape("DimRadial", "AcDbRadialDimension", round, {centre, chordPoint, leader}),
        shape("DimDiametric", "AcDbDiametricDimension", round, {chordPoint, property("FarChordPoint", point), leader}),
        shape("DimAngular", "AcDb2LineAngularDimension", extended,
              {property("AngleVertex", point), property("FirstEndPoint", point), property("SecondEndPoint", point),
               textPosition}),
    };
}

const std::vector<Shape>& shapes()
{
    // Not changed after it is built, so the pointers to its classes that shapeClasses hands out
    // stay valid.
    static const std::vector<Shape> all = makeShapes();
    return all;
}

const ObjectClass& solidClass()
{
    static const ObjectClass type{"3DSolid", entityMembers({property("Position", point, Vector{})}), "AcDb3dSolid"};
    return type;
}

} // namespace

Members entityMembers(const Members& own)
{
    Members common{
        property("Layer", layer, "0"),
        setting("Color", color, kColorByLayer),
        setting("Linetype", linetype, "ByLayer"),
        setting("Lineweight", lineweight, kLineweightByLayer),
        setting("Visible", flag, true),
        method("Move", 2, moveEntity),
        method("GetBoundingBox", 2, getBoundingBox),
        deleter(),
    };
    for (const Member& replacement : own) {
        // A member given by the caller takes the place of the common one with its name, as the
        // block reference's Move does; otherwise the type would list both.
        std::erase_if(common, [&](const Member& member) { return member.name == replacement.name; });
    }
    return drawingObjectMembers() + common + own;
}

Vector pointOf(const Object& object, const char* property)
{
    return object.properties.at(property).get<Vector>();
}

void moveEntity(Object& entity, const Arguments& arguments)
{
    const auto from = point(entity, arguments.value(0)).get<Vector>();
    // Target minus start: from (1, 1, 0) to (4, 3, 0) is a shift of (3, 2, 0).
    const Vector shift = along(point(entity, arguments.value(1)).get<Vector>(), from, -1.0);
    for (const Member& member : entity.type.members) {
        // Directions such as MajorAxis, and lengths, have other checks and stay as they are.
        if (member.check == point || member.check == vertices) {
            // A polyline stores pairs, a point three numbers. With the shift (3, 2, 0), the
            // vertices 0, 0, 5, 0 become 3, 2, 8, 2.
            const std::size_t dimensions = member.check == point ? 3 : 2;
            Json& coordinates = entity.properties.at(member.name);
            for (std::size_t index = 0; index < coordinates.size(); ++index) {
                coordinates[index] = coordinates[index].get<double>() + shift[index % dimensions];
            }
        }
    }
}

void extend(const Object& entity, const Placement& placement, Extents& extents)
{
    if (entity.type.extend) {
        entity.type.extend(entity, placement, extents);
        return;
    }
    // A line, for instance, has no function of its own and spans its StartPoint and EndPoint.
    for (const Member& member : entity.type.members) {
        if (member.check == point) {
            extents.add(placement.place(pointOf(entity, member.name.c_str())));
        }
    }
}

Members shapeAdders()
{
    // The arguments are listed by hand, as their order differs from that of the members.
    Members adders{adder("AddAttribute", attributeDefinitionClass(),
                         {"Height", "Mode", "PromptString", "InsertionPoint", "TagString", "TextString"})};
    for (const Shape& each : shapes()) {
        adders.push_back(adder(each.adderName, each.type, each.arguments));
    }
    return adders;
}

std::vector<const ObjectClass*> shapeClasses()
{
    // These two have no row among the shapes, and the solid has no adder either.
    std::vector<const ObjectClass*> classes{&attributeDefinitionClass(), &solidClass()};
    for (const Shape& each : shapes()) {
        classes.push_back(&each.type);
    }
    return classes;
}

const ObjectClass& attributeDefinitionClass()
{
    // PromptString and Mode exist just on the definition; for an attribute, makeAttributes drops
    // the first and turns the second into Invisible.
    static const ObjectClass type{
        "Attribute", attributeMembers() + Members{property("PromptString", text, ""), property("Mode", integer, 0)},
        "AcDbAttributeDefinition", extendText};
    return type;
}

const ObjectClass& attributeClass()
{
    // Rotation follows the block reference, and Invisible keeps an attribute out of the
    // reference's extents.
    static const ObjectClass type{"AttributeReference",
                                  attributeMembers() +
                                      Members{property("Rotation", number, 0.0), property("Invisible", flag, false)},
                                  "AcDbAttribute", extendText};
    return type;
}

} // namespace ovarin::standin::cad
