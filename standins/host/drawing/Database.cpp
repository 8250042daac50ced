/*
 * Builds a document's database from JSON, changes it through the members of its blocks and tables,
 * and turns it back into JSON. createDatabase sets up the tables, then fills them with loadTables
 * and loadEntities; a drawing file takes the same two functions by way of loadFile, first on a
 * scratch drawing and then on the real one. Tables come before model space, because a reference
 * looks its block up by name when it is added. Saving goes through toDrawing, which writes the
 * keys that loading reads.
 */
#include "standins/host/drawing/Database.h"

#include "libs/platform/Guard.h"
#include "libs/platform/Text.h"
#include "standins/host/core/World.h"
#include "standins/host/drawing/BlockReference.h"
#include "standins/host/drawing/Entities.h"

#include <algorithm>
#include <fstream>

namespace ovarin::standin::cad {
namespace {

using namespace checks;

constexpr int kWhite = 7;
constexpr int kDefaultLineweight = -3;

// Declared ahead because loading creates blocks, while the class itself lists members that load
// files.
const ObjectClass& blockClass();

std::filesystem::path pathOf(const std::string& file)
{
    return platform::toPath(platform::fromUtf8(file));
}

// Returns a reference, to which loadTables keeps a pointer, so the empty list has to be static.
const Json& listOf(const Json& object, const char* key)
{
    static const Json none = Json::array();
    return object.contains(key) ? object.at(key) : none;
}

// Loading

const ObjectClass& layerClass()
{
    static const ObjectClass type{"Layer",
                                  drawingObjectMembers() +
                                      Members{
                                          readOnly(property("Name", symbolName)),
                                          property("Color", color, kWhite),
                                          property("LayerOn", flag, true),
                                          property("Linetype", linetype, "Continuous"),
                                          property("Lineweight", lineweight, kDefaultLineweight),
                                      },
                                  "AcDbLayerTableRecord"};
    return type;
}

/// The item of that name, added when there is none yet.
Object& ensureItem(Object& table, const ObjectClass& type, const Json& values)
{
    // An existing item is returned unchanged and the other values are dropped, so a layer keeps
    // its color when a file brings one of the same name.
    Object* existing = table.findItem(values.at("Name").get<std::string>());
    return existing ? *existing : table.addItem(type, values);
}

void loadEntities(Object& block, const Json& entities)
{
    // A copy, as ObjectName picks the class but is not a property and must go before the entity is
    // created.
    for (Json values : entities) {
        const auto objectName = values.at("ObjectName").get<std::string>();
        values.erase("ObjectName");
        // References take their own way in, which finds the block and brings the attributes.
        if (objectName == blockReferenceClass().objectName) {
            addBlockReference(block, values);
        } else if (block.world.entityClasses.contains(objectName)) {
            block.addItem(*block.world.entityClasses.at(objectName), values);
        } else {
            refuse("Unknown kind of entity " + objectName);
        }
    }
}

/// Adds the linetypes, layers and blocks that the document lacks.
void loadTables(Object& document, const Json& drawing)
{
    Json& linetypes = document.properties.at("Linetypes");
    for (const Json& name : listOf(drawing, "Linetypes")) {
        if (std::find(linetypes.begin(), linetypes.end(), name) == linetypes.end()) {
            linetypes.push_back(name);
        }
    }
    Object& layers = document.link("Layers");
    for (const Json& values : listOf(drawing, "Layers")) {
        ensureItem(layers, layerClass(), values);
    }
    // Entities lie on layer 0 by default, so it is added when the drawing has none, at the front
    // of the list.
    if (!layers.findItem("0")) {
        layers.items.insert(layers.items.begin(), &document.world.create(layerClass(), &layers, {{"Name", "0"}}));
    }

    // All blocks are declared first, as one may refer to a later one.
    Object& blocks = document.link("Blocks");
    std::vector<std::pair<Object*, const Json*>> declared;
    for (const Json& block : listOf(drawing, "Blocks")) {
        // A block that the document already has keeps its own entities; just the new ones are
        // filled below.
        if (!blocks.findItem(block.at("Name").get<std::string>())) {
            const Json values{{"Name", block.at("Name")}, {"Origin", block.value("Origin", Vector{})}};
            declared.emplace_back(&blocks.addItem(blockClass(), values), &listOf(block, "Entities"));
        }
    }
    for (const auto& [block, entities] : declared) {
        loadEntities(*block, *entities);
    }
}

/// Reads a drawing file and has `load` take it into `document`, after a trial on a scratch drawing.
void loadFile(Object& document, const std::string& file, const std::function<void(Object&, const Json&)>& load)
{
    std::ifstream stream(pathOf(file), std::ios::binary);
    // With exceptions off, a missing or malformed file gives a discarded value, in which contains
    // finds nothing, so it ends in the same refusal as a file without ModelSpace.
    const Json drawing = Json::parse(stream, nullptr, false);
    if (!drawing.contains("ModelSpace")) {
        refuse("Not a drawing file: " + file, E_FAIL);
    }
    Object& scratch = document.world.create(document.type, nullptr, {{"Name", file}});
    // Runs on return and on a refusal alike, so the scratch drawing is marked as erased either
    // way.
    const ScopeExit discard([&] { scratch.erased = true; });
    createDatabase(scratch, Json::object());
    // The scratch drawing goes first: an unknown kind of entity, block or property throws there,
    // before the document has been touched.
    for (Object* target : {&scratch, &document}) {
        loadTables(*target, drawing);
        load(*target, drawing.at("ModelSpace"));
    }
}

/// Defines, or defines anew, the block that is named after a drawing file. Returns its name.
std::string defineBlockFromFile(Object& document, const std::string& file)
{
    // The stem of parts/Bolt.dwg gives the name Bolt, which must still pass as a symbol name.
    const Json name = symbolName(document, platform::toUtf8(platform::fromPath(pathOf(file).stem())));
    loadFile(document, file, [&](Object& target, const Json& entities) {
        // A block that exists is emptied and filled again instead of replaced, so references to it
        // keep their link and show the new contents.
        Object& block = ensureItem(target.link("Blocks"), blockClass(), {{"Name", name}});
        while (!block.items.empty()) {
            block.items.back()->erase();
        }
        loadEntities(block, entities);
    });
    return name.get<std::string>();
}

// The host's members

Object& insertBlock(Object& self, const Arguments& arguments)
{
    const std::optional<std::string>& password = self.world.blockPassword;
    // Checked before anything is read or changed; while no password is set, the argument is
    // ignored.
    if (password && arguments.text(6) != *password) {
        refuse("Wrong password", E_ACCESSDENIED);
    }
    Json values{
        {"InsertionPoint", point(self, arguments.value(0))}, {"Name", arguments.text(1)},
        {"XScaleFactor", notZero(self, arguments.value(2))}, {"YScaleFactor", notZero(self, arguments.value(3))},
        {"ZScaleFactor", notZero(self, arguments.value(4))}, {"Rotation", number(self, arguments.value(5))}};
    // A name such as parts/Bolt.dwg means a file: its contents become the block Bolt, and the
    // reference is made to that. Any other name must be that of an existing block.
    if (inCapitals(arguments.text(1)).ends_with(".DWG")) {
        values["Name"] = defineBlockFromFile(self.document(), arguments.text(1));
    }
    return addBlockReference(self, values);
}

Object& addCustomObject(Object& self, const Arguments& arguments)
{
    const auto found = self.world.customClasses.find(arguments.text(0));
    if (found == self.world.customClasses.end()) {
        refuse("Unknown class " + arguments.text(0));
    }
    return self.addItem(*found->second);
}

void deleteBlock(Object& self, const Arguments&)
{
    // The owner's items are the drawing's blocks, model space among them, so a reference in any of
    // them prevents the deletion.
    const std::vector<Object*>& blocks = self.owner->items;
    const bool inUse = std::any_of(blocks.begin(), blocks.end(), [&](Object* other) { return refersTo(*other, self); });
    if (inUse || &self == &self.document().link("ModelSpace")) {
        refuse("Object is referenced", E_FAIL);
    }
    self.erase();
}

Member withSecret(Member member)
{
    member.lastArgumentSecret = true;
    return member;
}

const ObjectClass& blockClass()
{
    static const ObjectClass type{"Block",
                                  drawingObjectMembers() + collectionMembers() + shapeAdders() +
                                      Members{
                                          readOnly(property("Name", text)),
                                          readOnly(property("Origin", point, Vector{})),
                                          withSecret(method("InsertBlock", 7, insertBlock)),
                                          method("AddCustomObject", 1, addCustomObject),
                                          method("Delete", 0, deleteBlock),
                                      },
                                  "AcDbBlockTableRecord"};
    return type;
}

Object& addBlock(Object& self, const Arguments& arguments)
{
    // For a name already in use, the existing block comes back with its old origin.
    return ensureItem(self, blockClass(),
                      {{"Origin", arguments.value(0)}, {"Name", symbolName(self, arguments.value(1))}});
}

Object& addLayer(Object& self, const Arguments& arguments)
{
    return ensureItem(self, layerClass(), {{"Name", arguments.text(0)}});
}

// Saving

Json entityListToJson(std::span<Object* const> entities)
{
    Json list = Json::array();
    for (const Object* entity : entities) {
        list.push_back(entityToJson(*entity));
    }
    return list;
}

// isWanted picks the blocks to write, and the entities for ModelSpace are given separately, so the
// same function serves a whole drawing, a selection and an empty one.
Json toDrawing(const Object& document, std::span<Object* const> entities,
               const std::function<bool(const Object& block)>& isWanted)
{
    Json layers = Json::array();
    for (const Object* each : document.link("Layers").items) {
        layers.push_back(each->properties);
    }
    Json blocks = Json::array();
    for (const Object* block : document.link("Blocks").items) {
        // Model space is one of the blocks but has a key of its own.
        if (block != &document.link("ModelSpace") && isWanted(*block)) {
            blocks.push_back(block->properties);
            blocks.back()["Entities"] = entityListToJson(block->items);
        }
    }
    return {{"Variables", document.properties.at("Variables")},
            {"Linetypes", document.properties.at("Linetypes")},
            {"Layers", std::move(layers)},
            {"Blocks", std::move(blocks)},
            {"ModelSpace", entityListToJson(entities)}};
}

} // namespace

void createDatabase(Object& document, const Json& drawing)
{
    static const ObjectClass layers{"Layers", collectionMembers() + Members{method("Add", 1, addLayer)}};
    static const ObjectClass blocks{"Blocks", collectionMembers() + Members{method("Add", 2, addBlock)}};

    document.properties["Linetypes"] = Json::array();
    document.properties["Variables"] = document.world.defaultVariables;
    // The drawing's variables go over the defaults: CMDDIA 0 in a drawing replaces the default 1
    // and leaves MEASUREMENT as it is.
    document.properties["Variables"].update(drawing.value("Variables", Json::object()));
    document.addLink("Layers", layers);
    Object& modelSpace = document.addLink("Blocks", blocks).addItem(blockClass(), {{"Name", "*Model_Space"}});
    // Set before any entity is loaded, as addBlockReference compares the block with this link.
    document.links["ModelSpace"] = &modelSpace;

    loadTables(document, drawing);
    loadEntities(modelSpace, listOf(drawing, "ModelSpace"));
    // An empty drawing, made for its keys: they are the ones that a drawing may have besides the
    // sections.
    const Json plain = toDrawing(document, {}, [](const Object&) { return false; });
    for (const auto& entry : drawing.items()) {
        if (document.world.drawingSections.contains(entry.key())) {
            document.world.drawingSections.at(entry.key()).load(document, entry.value());
        } else if (!plain.contains(entry.key())) {
            refuse("A drawing has no " + entry.key());
        }
    }
}

void appendDrawingFile(Object& document, const std::string& file)
{
    loadFile(document, file,
             [](Object& target, const Json& entities) { loadEntities(target.link("ModelSpace"), entities); });
}

Json entityToJson(const Object& entity)
{
    Json values = entity.properties;
    values["ObjectName"] = entity.type.objectName;
    if (entity.is(blockReferenceClass())) {
        // Written even when empty: without the key, loading would make attributes from the
        // definitions again.
        values["Attributes"] = entityListToJson(entity.items);
    }
    return values;
}

Json drawingToJson(Object& document)
{
    Json drawing = toDrawing(document, document.link("ModelSpace").items, [](const Object&) { return true; });
    for (const auto& [key, section] : document.world.drawingSections) {
        if (Json saved = section.save(document); !saved.is_null()) {
            drawing[key] = std::move(saved);
        }
    }
    return drawing;
}

Json entitiesToJson(const Object& document, std::span<Object* const> entities)
{
    // A block is needed when an entity refers to it directly or through other blocks: for a
    // reference to A, with B inside A, both are written.
    return toDrawing(document, entities, [&](const Object& block) {
        return std::any_of(entities.begin(), entities.end(), [&](const Object* entity) {
            return entity->is(blockReferenceClass()) &&
                   (&entity->link("Block") == &block || refersTo(entity->link("Block"), block));
        });
    });
}

void writeFile(const std::string& file, const std::string& bytes)
{
    std::ofstream stream(pathOf(file), std::ios::binary);
    // Flushed here, so that a failure to write shows in the stream's state before the function
    // returns.
    if (!(stream << bytes << std::flush)) {
        refuse("Cannot write " + file, E_FAIL);
    }
}

Object& modelSpaceEntity(const Object& document, int index)
{
    const std::vector<Object*>& entities = document.link("ModelSpace").items;
    // With 3 entities, -1 becomes 2, the last; -4 becomes -1 and is refused, as is 3.
    const std::int64_t place = index < 0 ? index + std::ssize(entities) : index;
    if (place < 0 || place >= std::ssize(entities)) {
        refuse("Model space has no entity " + std::to_string(index));
    }
    return *entities[static_cast<std::size_t>(place)];
}

} // namespace ovarin::standin::cad
