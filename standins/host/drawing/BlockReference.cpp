/*
 * Places blocks: a reference links to its block and owns its attributes as items.
 * addBlockReference finds the block by name, refuses cycles, and then either makes the attributes
 * from their definitions or loads saved ones. Later changes of place end in placeAttributes.
 * Because cycles are refused on entry, refersTo and the extents can follow nested blocks to the
 * end.
 */
#include "standins/host/drawing/BlockReference.h"

#include "standins/host/drawing/Entities.h"

#include <algorithm>

namespace ovarin::standin::cad {
namespace {

using namespace checks;

constexpr int kInvisibleMode = 1;

Placement placementOf(const Object& reference)
{
    const Vector scale{reference.number("XScaleFactor"), reference.number("YScaleFactor"),
                       reference.number("ZScaleFactor")};
    return Placement::of(pointOf(reference.link("Block"), "Origin"), pointOf(reference, "InsertionPoint"), scale,
                         reference.number("Rotation"));
}

void extendReference(const Object& self, const Placement& placement, Extents& extents)
{
    // The block's entities are in the block's own coordinates, so this reference's placement is
    // nested in the outer one.
    const Placement inside = placement.place(placementOf(self));
    for (const Object* entity : self.link("Block").items) {
        if (!entity->is(attributeDefinitionClass())) {
            extend(*entity, inside, extents);
        }
    }
    // Attributes hold coordinates that this reference has already placed, so the outer placement
    // alone applies; the nested one would place them twice.
    for (const Object* attribute : self.items) {
        if (attribute->properties.at("Invisible") == false) {
            extend(*attribute, placement, extents);
        }
    }
}

/// Attributes are placed anew from their definitions, so that moving a reference away and back leaves no trace.
void placeAttributes(Object& reference)
{
    const Placement placement = placementOf(reference);
    for (Object* attribute : reference.items) {
        // An attribute loaded without a matching definition has no such link and stays where it
        // is.
        if (attribute->links.contains("Definition")) {
            const Vector inBlock = pointOf(attribute->link("Definition"), "InsertionPoint");
            attribute->properties["InsertionPoint"] = placement.place(inBlock);
            attribute->properties["Rotation"] = reference.number("Rotation");
        }
    }
}

/// Makes the attributes follow when `member` has changed the reference's place.
Member takingAttributesAlong(Member member)
{
    Handler& change = member.put ? member.put : member.call;
    // The old handler, put for a property or call for a method, is copied into the new one before
    // it is overwritten. It runs first, since placeAttributes reads the place that it has set.
    change = [plain = change](Object& self, const Arguments& arguments) {
        plain(self, arguments);
        placeAttributes(self);
        return Variant();
    };
    return member;
}

Variant getAttributes(Object& self, const Arguments&)
{
    const std::vector<ComPtr<IDispatch>> attributes(self.items.begin(), self.items.end());
    return Variant::arrayOf(attributes);
}

void makeAttributes(Object& reference)
{
    for (Object* definition : reference.link("Block").items) {
        if (definition->is(attributeDefinitionClass())) {
            Json values = definition->properties;
            // The definition's Mode becomes a flag: Mode 5 contains the bit 1 and gives an
            // invisible attribute, Mode 4 a visible one.
            values["Invisible"] = (values.at("Mode").get<int>() & kInvisibleMode) != 0;
            values.erase("Mode");
            values.erase("PromptString");
            reference.addItem(attributeClass(), values).links["Definition"] = definition;
        }
    }
    // Needs the links set above; until now the attributes have the definitions' coordinates within
    // the block.
    placeAttributes(reference);
}

// Keeps the saved places as they are, and links each attribute to the definition with its tag, so
// that later moves can follow it.
void loadAttributes(Object& reference, const Json& attributes)
{
    for (Json values : attributes) {
        values.erase("ObjectName");
        Object& attribute = reference.addItem(attributeClass(), values);
        for (Object* entity : reference.link("Block").items) {
            if (entity->is(attributeDefinitionClass()) && entity->text("TagString") == attribute.text("TagString")) {
                // With two definitions of one tag, emplace keeps the first.
                attribute.links.emplace("Definition", entity);
            }
        }
    }
}

} // namespace

const ObjectClass& blockReferenceClass()
{
    static const ObjectClass type{
        "BlockReference",
        entityMembers({
            readOnly(property("Name", text)),
            computed("EffectiveName", [](Object& self) { return toVariant(self.text("Name")); }),
            takingAttributesAlong(property("InsertionPoint", point, Vector{})),
            takingAttributesAlong(property("Rotation", number, 0.0)),
            takingAttributesAlong(method("Move", 2, moveEntity)),
            readOnly(property("XScaleFactor", notZero, 1.0)),
            readOnly(property("YScaleFactor", notZero, 1.0)),
            readOnly(property("ZScaleFactor", notZero, 1.0)),
            method("GetAttributes", 0, getAttributes),
        }),
        "AcDbBlockReference", extendReference};
    return type;
}

Object& addBlockReference(Object& parent, Json values)
{
    const Object& document = parent.document();
    Object* block = document.link("Blocks").findItem(values.at("Name").get<std::string>());
    // Model space is an item of Blocks too, but cannot be placed.
    if (!block || block == &document.link("ModelSpace")) {
        refuse("Unknown block " + values.at("Name").dump());
    }
    // When A holds a reference to B, adding A to B is refused, as refersTo finds B inside A.
    if (block == &parent || refersTo(*block, parent)) {
        refuse("Block " + block->text("Name") + " references itself");
    }
    // A missing key gives null and has the attributes made from the definitions, while an empty
    // list adds none.
    const Json attributes = values.value("Attributes", Json());
    values.erase("Attributes");
    values["Name"] = block->text("Name");

    Object& reference = parent.addItem(blockReferenceClass(), values);
    // Set before the attributes, as both ways of adding them read the block from this link.
    reference.links["Block"] = block;
    if (attributes.is_null()) {
        makeAttributes(reference);
    } else {
        loadAttributes(reference, attributes);
    }
    return reference;
}

void placeReference(Object& reference, const Vector& point, double rotation)
{
    reference.properties["InsertionPoint"] = point;
    reference.properties["Rotation"] = rotation;
    placeAttributes(reference);
}

bool refersTo(const Object& block, const Object& inner)
{
    const ObjectClass& referenceClass = blockReferenceClass();
    return std::any_of(block.items.begin(), block.items.end(), [&](const Object* entity) {
        return entity->is(referenceClass) &&
               (&entity->link("Block") == &inner || refersTo(entity->link("Block"), inner));
    });
}

} // namespace ovarin::standin::cad
