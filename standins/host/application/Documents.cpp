/*
 * Opens drawings and carries out what can be asked of a document: saving, closing, commands,
 * look-ups and export. Callers from outside and the "Add" method both go through `openDocument`,
 * which links a new document to the one application, makes it active and has its database filled.
 * Opening, "Activate" and closing all move `world.activeDocument`, so exactly these steps decide
 * here which drawing is current. What is written to disk is JSON text, except for the picture,
 * which is a tiny bitmap.
 */
#include "standins/host/application/Documents.h"

#include "standins/host/application/Selection.h"
#include "standins/host/core/Members.h"
#include "standins/host/core/World.h"
#include "standins/host/drawing/Database.h"

namespace ovarin::standin::cad {
namespace {

using namespace checks;

constexpr int kIndent = 1;

// The file is written before the names change, so if writing throws, the document keeps its old
// ones. Just the first of the three arguments is read.
void saveAs(Object& self, const Arguments& arguments)
{
    const std::string file = arguments.text(0);
    writeFile(file, drawingToJson(self).dump(kIndent));
    self.properties["FullName"] = file;
    // "C:/work/a.dwg" gives "a.dwg". Without a separator the search yields `npos`, which wraps to
    // 0 when 1 is added, so the whole text becomes the name.
    self.properties["Name"] = file.substr(file.find_last_of("/\\") + 1);
}

/// Unless told otherwise, saves a drawing that has a file.
void closeDocument(Object& self, const Arguments& arguments)
{
    // A missing argument means yes. One that is present must be a boolean, and is checked before
    // anything is written or erased.
    const bool save = !arguments.has(0) || flag(self, arguments.value(0)).get<bool>();
    // "FullName" stays empty until the first "SaveAs", so a drawing that was never saved closes
    // without a file.
    if (save && !self.text("FullName").empty()) {
        writeFile(self.text("FullName"), drawingToJson(self).dump(kIndent));
    }
    // Erasing comes before the choice of a successor, which is the last drawing the owner still
    // holds, or none. With A, B and C open and C active, closing C activates B; closing A instead
    // leaves C active. `self` is still read afterwards.
    self.erase();
    if (self.world.activeDocument == &self) {
        self.world.activeDocument = self.owner->items.empty() ? nullptr : self.owner->items.back();
    }
}

void activate(Object& self, const Arguments&)
{
    self.world.activeDocument = &self;
}

void sendCommand(Object& self, const Arguments& arguments)
{
    self.world.commandLine.type(self, arguments.text(0));
}

Variant getVariable(Object& self, const Arguments& arguments)
{
    return variableOf(self, arguments.text(0));
}

Object& objectIdToObject(Object& self, const Arguments& arguments)
{
    // An argument that is no integer is looked up as 0. An object of another open drawing is
    // refused in the same way as an unknown one.
    Object* found = self.world.find(arguments.variant(0).toInteger().value_or(0));
    if (!found || found->isGone() || &found->document() != &self) {
        refuse("Unknown object identifier");
    }
    return *found;
}

void wblock(Object& self, const Arguments& arguments)
{
    // The selection is resolved before `writeFile` runs, so a refused selection leaves no file
    // behind.
    writeFile(arguments.text(0), entitiesToJson(self, selectedEntities(arguments.object(1))).dump(kIndent));
}

/// A bitmap file of one pixel. `color` is 0x00BBGGRR.
std::string bitmapOf(std::uint32_t color)
{
    // Swaps red and blue, because the words are written lowest byte first and a bitmap wants blue,
    // green, red. 0x302821 becomes 0x212830, which lands in the file as 30 28 21 00.
    const std::uint32_t pixel = (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
    // File size, reserved, pixel offset; header size, width, height, one plane of 32 bits, and six unused fields.
    const std::initializer_list<std::uint32_t> words{58, 0, 54, 40, 1, 1, 0x0020'0001, 0, 0, 0, 0, 0, 0, pixel};
    // These two bytes and the 14 words of four bytes make up the 58 that the first word states;
    // the pixel starts at 54.
    std::string bytes = "BM";
    for (const std::uint32_t word : words) {
        for (const int shift : {0, 8, 16, 24}) {
            bytes += static_cast<char>(word >> shift);
        }
    }
    return bytes;
}

/// The picture shows the background alone.
void exportPicture(Object& self, const Arguments& arguments)
{
    // Called for its refusals alone; the entities are not drawn.
    selectedEntities(arguments.object(2));
    if (!isSameName(arguments.text(1), "bmp")) {
        refuse("Unknown extension " + arguments.text(1));
    }
    const Object& display = self.world.application->link("Preferences").link("Display");
    writeFile(arguments.text(0) + ".bmp",
              bitmapOf(display.properties.at("GraphicsWinModelBackgrndColor").get<std::uint32_t>()));
}

const ObjectClass& documentClass()
{
    static const ObjectClass type{"Document",
                                  {
                                      readOnly(property("Name", text)),
                                      readOnly(property("FullName", text, "")),
                                      link("Application"),
                                      link("ModelSpace"),
                                      link("Blocks"),
                                      link("Layers"),
                                      link("SelectionSets"),
                                      link("Utility"),
                                      method("Activate", 0, activate),
                                      method("SaveAs", 3, saveAs),
                                      method("Close", 2, closeDocument),
                                      method("SendCommand", 1, sendCommand),
                                      method("GetVariable", 1, getVariable),
                                      method("ObjectIdToObject", 1, objectIdToObject),
                                      method("Wblock", 2, wblock),
                                      method("Export", 3, exportPicture),
                                  }};
    return type;
}

Object& addDocument(Object& self, const Arguments&)
{
    return openDocument(self, Json::object());
}

} // namespace

const ObjectClass& documentsClass()
{
    static const ObjectClass type{"Documents", collectionMembers() + Members{method("Add", 1, addDocument)}};
    return type;
}

Object& openDocument(Object& documents, const Json& drawing)
{
    World& world = documents.world;
    // The counter goes up with each drawing and closing does not lower it, so the drawing opened
    // after "Drawing1.dwg" was closed is "Drawing2.dwg".
    const std::string name = "Drawing" + std::to_string(++world.documentsOpened) + ".dwg";
    Object& document = documents.addItem(documentClass(), {{"Name", name}});
    // A link back to the existing application, whereas `addLink` below creates new objects that
    // belong to this document.
    document.links["Application"] = world.application;
    document.addLink("SelectionSets", selectionSetsClass());
    document.addLink("Utility", utilityClass());
    // Set before the database is made, so whatever `createDatabase` calls already finds this
    // document active.
    world.activeDocument = &document;
    createDatabase(document, drawing);
    return document;
}

} // namespace ovarin::standin::cad
