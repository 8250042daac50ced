/*
 * Keeps a drawing's columns, tables and rows as linked objects and exposes them to automation. The
 * links are created on first need by withBom, which the entry points of the active drawing, saving
 * and loading all go through. A column is created first and added to the columns afterwards; part
 * data may then use its name. A row copies the data of a part reference when it is added to a
 * table, and merging folds several rows into one. Saving writes the raw properties of columns and
 * rows, and loading feeds them back in the same shape.
 */
#include "standins/host/mechanical/Bom.h"

#include "libs/platform/Text.h"
#include "standins/host/drawing/BlockReference.h"
#include "standins/host/drawing/Entities.h"
#include "standins/host/mechanical/Lists.h"

namespace ovarin::standin::cad {
namespace {

using namespace checks;

/// Texts by the names of their columns.
Json partData(const Object& self, const Json& value)
{
    if (!value.is_object()) {
        refuse("Not the data of a part: " + value.dump());
    }
    for (const Json& cell : value) {
        // The result is dropped; the call is there for the check it makes on the cell.
        text(self, cell);
    }
    return value;
}

// Columns

const ObjectClass& columnClass()
{
    static const ObjectClass type{"Column", {readOnly(property("Name", text)), property("Caption", text, "")}};
    return type;
}

/// Unlike most names, those of columns are compared exactly.
bool hasColumn(const Object& document, const std::string& name)
{
    return !those(document.link("Columns").items, [&](const Object& each) {
                return each.text("Name") == name;
            }).empty();
}

Object& createColumn(Object& self, const Arguments& arguments)
{
    // Of the five arguments just the third, the name, is read. The column is not yet among the
    // document's columns: addColumn puts it there and refuses a name already in use.
    return self.world.create(columnClass(), &self, {{"Name", arguments.text(2)}});
}

void addColumn(Object& self, const Arguments& arguments)
{
    Object& column = arguments.object(0, columnClass());
    if (hasColumn(self.document(), column.text("Name"))) {
        refuse("There is a column named " + column.text("Name"));
    }
    self.items.push_back(&column);
}

// Rows

Variant getData(Object& self, const Arguments&)
{
    Variant::TextPairs cells;
    for (const auto& cell : self.properties.at("Data").items()) {
        // Names and values are kept as UTF-8 in the properties and converted on each read. A value
        // that is not a string makes get throw.
        cells.emplace_back(platform::fromUtf8(cell.key()), platform::fromUtf8(cell.value().get<std::string>()));
    }
    return Variant::tableOf(cells);
}

const ObjectClass& rowClass()
{
    static const ObjectClass type{"BOMItem",
                                  {
                                      readOnly(property("ItemNumber", text)),
                                      readOnly(property("Quantity", integer, 1)),
                                      {.name = "Data", .get = getData, .check = partData},
                                  }};
    return type;
}

void addToList(Object& self, const Arguments& arguments)
{
    // The list holds the row itself and not a copy, which matters to mergeRows, as it matches rows
    // by address.
    self.items.push_back(&arguments.object(0, rowClass()));
}

void removeFromList(Object& self, const Arguments& arguments)
{
    // An argument that is no integer becomes -1 and is refused with the other bad indexes. Indexes
    // start at 0, so a list of three takes 0 to 2.
    const std::int64_t index = arguments.variant(0).toInteger().value_or(-1);
    if (index < 0 || index >= std::ssize(self.items)) {
        refuse("No such item");
    }
    // This takes the entry out of the list; the row object itself is not erased.
    self.items.erase(self.items.begin() + static_cast<std::ptrdiff_t>(index));
}

const ObjectClass& rowListClass()
{
    static const ObjectClass type{
        "BOMItems", collectionMembers() + Members{method("Add", 1, addToList), method("Remove", 1, removeFromList)}};
    return type;
}

// Tables

const Object& entityWithShortId(const Object& table, const Variant& id, const ObjectClass& type)
{
    // Only a VT_I4 value is looked up; another integer type gives null here. The null test has to
    // come first in the condition below, since the later tests use the entity. An entity of
    // another document is refused too, even if its class fits.
    const Object* entity = id.type() == VT_I4 ? table.world.findByShortId(id.toInteger().value_or(0)) : nullptr;
    if (!entity || entity->isGone() || !entity->is(type) || &entity->document() != &table.document()) {
        refuse("Not the 32-bit identifier of a " + type.name);
    }
    return *entity;
}

Object& addRow(Object& self, const Arguments& arguments)
{
    // Anything but an array becomes an empty list, so the test of the size refuses it as well.
    const std::vector<Variant> ids = arguments.variant(0).toArray().value_or(std::vector<Variant>());
    if (ids.size() != 2) {
        refuse("Not two identifiers");
    }
    // The first identifier is merely checked to be that of a block reference; nothing is taken
    // from it. The second one names the part reference that supplies the data.
    entityWithShortId(self, ids[0], blockReferenceClass());
    // The data is copied, so a later "SetPartData" on the part leaves this row as it is.
    const Json data = entityWithShortId(self, ids[1], partReferenceClass()).properties.value("Data", Json::object());
    return self.addItem(rowClass(), {{"ItemNumber", arguments.text(1)}, {"Data", data}});
}

void mergeRows(Object& self, const Arguments& arguments)
{
    const std::vector<Object*>& listed = arguments.object(0, rowListClass()).items;
    // Filtering the table's own items keeps them in table order, whatever the order of the list.
    // The sizes differ if the list names a foreign row or repeats one: for a, a, b two rows are
    // found against three listed, and the merge is refused.
    const std::vector<Object*> rows = those(
        self.items, [&](const Object& row) { return std::find(listed.begin(), listed.end(), &row) != listed.end(); });
    if (rows.size() < 2 || rows.size() != listed.size()) {
        refuse("Not several rows of this table");
    }
    // The row that comes first in the table survives with its own number and data. Quantities of
    // 2, 1 and 3 leave it with 6. The other rows are erased while looping over `rows`, a separate
    // vector, so changes to the table's items cannot upset the loop.
    Json& quantity = rows.front()->properties.at("Quantity");
    for (std::size_t index = 1; index < rows.size(); ++index) {
        quantity = quantity.get<int>() + rows[index]->properties.at("Quantity").get<int>();
        rows[index]->erase();
    }
}

const ObjectClass& tableClass()
{
    // "Items" is computed at each read from the table's current rows, and the list it hands out is
    // of the class that "MergeItems" expects as its argument.
    static const ObjectClass type{
        "BOM",
        {
            readOnly(property("Name", text)),
            computed("Items", [](Object& self) { return handOutList(self, rowListClass(), self.items); }),
            method("AddItem", 2, addRow),
            method("MergeItems", 1, mergeRows),
        }};
    return type;
}

Variant tableExists(Object& self, const Arguments& arguments)
{
    return Variant(self.findItem(arguments.text(0)) != nullptr);
}

Object& addTable(Object& self, const Arguments& arguments)
{
    // The name is the first argument; the second one is not read.
    return addNamedItem(self, tableClass(), arguments.text(0));
}

Object& getTable(Object& self, const Arguments& arguments)
{
    Object* table = self.findItem(arguments.text(1));
    // Here the name comes second. The first argument must be the model space of this very
    // document, compared by address.
    if (!table || &arguments.object(0) != &self.document().link("ModelSpace")) {
        refuse("No such table");
    }
    return *table;
}

void setPartData(Object& self, const Arguments& arguments)
{
    Object& part = arguments.object(0, partReferenceClass());
    const auto cells = arguments.variant(1).toTable();
    if (!cells) {
        refuse("Not a table of texts", DISP_E_TYPEMISMATCH);
    }
    for (const auto& [column, value] : *cells) {
        const std::string name = platform::toUtf8(column);
        if (!hasColumn(self.document(), name)) {
            refuse("Unknown column " + name);
        }
        // While "Data" is still null, the nested index turns it into an object. Cells of columns
        // that the given table does not mention keep their values.
        part.properties["Data"][name] = platform::toUtf8(value);
    }
}

/// Gives the document the links "BOMMgr", "StandardMgr" and "Columns", when they are first needed.
Object& withBom(Object& document)
{
    static const ObjectClass managerClass{"BOMMgr",
                                          {
                                              method("BOMTableExists", 1, tableExists),
                                              method("AddBOMTable", 2, addTable),
                                              method("GetBOMTable", 2, getTable),
                                              method("SetPartData", 2, setPartData),
                                          }};
    static const ObjectClass standardsClass{"StandardMgr", {link("CurrentStandard")}};
    static const ObjectClass standardClass{"Standard", {link("BOMStandard")}};
    static const ObjectClass bomStandardClass{"BOMStandard",
                                              {link("Columns"), method("CreateColumn", 5, createColumn)}};
    static const ObjectClass columnsClass{"Columns", collectionMembers() + Members{method("Add", 1, addColumn)}};

    // The test makes repeated calls harmless: a second call would otherwise replace the managers
    // along with their tables.
    if (!document.links.contains("BOMMgr")) {
        document.addLink("BOMMgr", managerClass);
        Object& standard = document.addLink("StandardMgr", standardsClass).addLink("CurrentStandard", standardClass);
        // The document links to the same columns object that hangs below the standard, so
        // hasColumn sees at once what a caller adds through the standard.
        document.links["Columns"] = &standard.addLink("BOMStandard", bomStandardClass).addLink("Columns", columnsClass);
    }
    return document;
}

Member ofActiveDrawing(const std::string& name)
{
    // The name is captured by value because the function runs long after this call has returned.
    // Without an active drawing the property hands out null.
    return computed(name, [name](Object& self) {
        return handOut(self.world.activeDocument ? &withBom(*self.world.activeDocument).link(name) : nullptr);
    });
}

Json propertiesOf(const std::vector<Object*>& objects)
{
    Json list = Json::array();
    for (const Object* object : objects) {
        // The properties go out unchanged, which is what lets loadBom pass each one straight to
        // addItem.
        list.push_back(object->properties);
    }
    return list;
}

} // namespace

const ObjectClass& symbolManagerClass()
{
    static const ObjectClass type{"SymbolBBMgr", {ofActiveDrawing("BOMMgr"), ofActiveDrawing("StandardMgr")}};
    return type;
}

const ObjectClass& partReferenceClass()
{
    // The last function adds nothing to the box, so a part reference does not affect the extents
    // of what contains it.
    static const ObjectClass type{
        "PartReference",
        entityMembers({property("Origin", point, Vector{}), readOnly(setting("Data", partData, nullptr))}),
        "AcmPartRef", [](const Object&, const Placement&, Extents&) {}};
    return type;
}

Json bomToJson(Object& document)
{
    Json tables = Json::array();
    // withBom has to run before the columns are read below, as it is what creates that link in a
    // drawing not used so far.
    for (const Object* table : withBom(document).link("BOMMgr").items) {
        tables.push_back({{"Name", table->text("Name")}, {"Items", propertiesOf(table->items)}});
    }
    const Json columns = propertiesOf(document.link("Columns").items);
    return tables.empty() && columns.empty() ? Json() : Json{{"Columns", columns}, {"Tables", tables}};
}

void loadBom(Object& document, const Json& section)
{
    // The links must exist before anything is added to them. Absent "Columns", "Tables" or "Items"
    // count as empty, but a table without a "Name" makes at throw.
    withBom(document);
    for (const Json& column : section.value("Columns", Json::array())) {
        document.link("Columns").addItem(columnClass(), column);
    }
    for (const Json& given : section.value("Tables", Json::array())) {
        Object& table = addNamedItem(document.link("BOMMgr"), tableClass(), given.at("Name").get<std::string>());
        for (const Json& row : given.value("Items", Json::array())) {
            table.addItem(rowClass(), row);
        }
    }
}

} // namespace ovarin::standin::cad
