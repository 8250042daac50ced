/*
 * Builds the root object of a world and reports the world's state as JSON. `createApplication`
 * stores the application in the world, links documents, preferences and menus to it, and registers
 * the entity classes and commands. `stateToJson` walks the same links, so it needs a world that
 * `createApplication` has set up. The application's own members act on state that the world holds
 * for all its objects: the active document, the interface objects and the zoom counter.
 */
#include "standins/host/application/Application.h"

#include "libs/platform/Guard.h"
#include "standins/host/application/Documents.h"
#include "standins/host/application/Menus.h"
#include "standins/host/drawing/Database.h"
#include "standins/host/drawing/Entities.h"

namespace ovarin::standin::cad {
namespace {

using namespace checks;

constexpr int kDarkGrey = 0x302821;

Variant activeDocument(Object& self)
{
    // Reading the property with no drawing open fails rather than giving an empty value. `refuse`
    // must not return here, since the pointer is dereferenced next.
    if (!self.world.activeDocument) {
        refuse("No drawing is open", E_FAIL);
    }
    return handOut(*self.world.activeDocument);
}

Object& getInterfaceObject(Object& self, const Arguments& arguments)
{
    const auto found = self.world.interfaceObjects.find(arguments.text(0));
    if (found == self.world.interfaceObjects.end()) {
        refuse("Problem in loading application", CO_E_CLASSSTRING);
    }
    return *found->second;
}

// The corners are checked and then dropped. Counting comes last, so a corner that `point` refuses
// leaves `zooms` unchanged.
void zoomWindow(Object& self, const Arguments& arguments)
{
    point(self, arguments.value(0));
    point(self, arguments.value(1));
    ++self.world.zooms;
}

// `zooms` is a balance, not a total: two calls of "ZoomWindow" and one of "ZoomPrevious" leave 1
// more than before.
const ObjectClass& applicationClass()
{
    static const ObjectClass type{
        "Application",
        {
            readOnly(property("Caption", text)),
            readOnly(property("HWND", integer)),
            computed("ActiveDocument", activeDocument),
            link("Documents"),
            link("MenuGroups"),
            link("Preferences"),
            method("GetInterfaceObject", 1, getInterfaceObject),
            method("ZoomWindow", 2, zoomWindow),
            method("ZoomPrevious", 0, [](Object& self, const Arguments&) { --self.world.zooms; }),
        }};
    return type;
}

/// A command that fails does so on the screen; whoever sent it learns nothing.
bool importStep(Object& document, const std::string& file)
{
    guarded([&] { appendDrawingFile(document, file); });
    return true;
}

} // namespace

void createApplication(World& world, const Json& setUp)
{
    // Static, so that these classes are built once and stay valid after the call for the objects
    // made from them.
    static const ObjectClass preferences{"Preferences", {link("Display")}};
    static const ObjectClass display{"PreferencesDisplay",
                                     {property("GraphicsWinModelBackgrndColor", integer, kDarkGrey)}};

    // The caption's default makes `value` return a string, so a caption of another JSON type
    // throws. The window handle's default is a `Json`, so that value is passed on as it stands.
    const Json values{{"Caption", setUp.value("Caption", "AutoCAD")}, {"HWND", setUp.value("HWND", Json(0))}};
    Object& application = world.create(applicationClass(), nullptr, values);
    world.application = &application;
    world.events.belongTo(application);
    application.addLink("Documents", documentsClass());
    application.addLink("Preferences", preferences).addLink("Display", display);
    createMenuGroups(application, setUp);

    for (const ObjectClass* type : shapeClasses()) {
        world.entityClasses[type->objectName] = type;
    }
    world.commandLine.addCommand("REGEN", {.run = [](Object&, const std::string&) { return true; }});
    world.commandLine.addCommand("STEPIN", {.run = importStep, .takesInput = true});
}

Json stateToJson(const World& world)
{
    const Object& application = *world.application;
    Json state = menuGroupToJson(application);
    state["Documents"] = Json::array();
    for (const Object* document : application.link("Documents").items) {
        state["Documents"].push_back(document->text("Name"));
    }
    // Both keys get their empty form first, so they are present even when no drawing is open.
    state["ActiveDocument"] = nullptr;
    state["SelectionSets"] = Json::array();
    if (world.activeDocument) {
        state["ActiveDocument"] = world.activeDocument->text("Name");
        for (const Object* set : world.activeDocument->link("SelectionSets").items) {
            state["SelectionSets"].push_back({{"Name", set->text("Name")}, {"Count", set->items.size()}});
        }
    }
    state["Commands"] = world.commandLine.typed;
    state["Messages"] = world.commandLine.messages;
    state["Prompts"] = world.commandLine.prompts;
    state["UnknownCommands"] = world.commandLine.unknownCommands;
    state["OpenPrompt"] = world.commandLine.openPrompt();
    state["PicksLeft"] = world.commandLine.picks.size();
    state["BackgroundColor"] =
        application.link("Preferences").link("Display").properties.at("GraphicsWinModelBackgrndColor");
    state["Zooms"] = world.zooms;
    state["Sinks"] = world.events.sinkCount();
    return state;
}

} // namespace ovarin::standin::cad
