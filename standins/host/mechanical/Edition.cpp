/*
 * Turns a plain world into the Mechanical edition. installEdition registers the application's
 * interface objects, the part reference entity, two drawing sections and two commands. The
 * structure side of a drawing is built when "ActiveDocument" is first read, and saving skips it if
 * that never happened. Bills of materials, component definitions and views come from their own
 * modules and are joined here.
 */
#include "standins/host/mechanical/Edition.h"

#include "standins/host/core/Members.h"
#include "standins/host/drawing/Database.h"
#include "standins/host/mechanical/Bom.h"
#include "standins/host/mechanical/Components.h"
#include "standins/host/mechanical/Matrices.h"
#include "standins/host/mechanical/Views.h"

namespace ovarin::standin::cad {
namespace {

Object& pickEntity(Object& self, const Arguments& arguments)
{
    // The answer comes from the world's command line and is the number of an entity in model
    // space. No answer counts as cancelled and fails with E_FAIL. Of the eight arguments just the
    // first is read.
    const std::optional<Json> answer = self.world.commandLine.pick("entity", arguments.text(0));
    if (!answer) {
        refuse("Cancelled", E_FAIL);
    }
    return modelSpaceEntity(self.document(), answer->get<int>());
}

Variant folderOfEntity(Object& self, const Arguments& arguments)
{
    // Serves both "GetStructureObject" of the utility and "GetContainingFolder" of the structure
    // manager, so the two give the same answer.
    return handOut(viewContaining(self.document(), arguments.object(0)));
}

const ObjectClass& utilityClass()
{
    static const ObjectClass type{"McadUtility",
                                  {
                                      method("CreateAttribute", 2, createAttribute),
                                      method("Pick", 8, pickEntity),
                                      method("GetStructureObject", 1, folderOfEntity),
                                  }};
    return type;
}

const ObjectClass& structureClass()
{
    static const ObjectClass type{"StructureMgr",
                                  componentMakers() + viewMakers() +
                                      Members{link("EditScope"), method("GetContainingFolder", 1, folderOfEntity)}};
    return type;
}

/// The Mechanical side of the active drawing, which comes into being when it is first asked for.
Variant activeDocument(Object& self)
{
    static const ObjectClass documentClass{"AcadmDocument", {link("Utility"), link("StructureMgr")}};
    static const ObjectClass editScopeClass{"EditScope", {}};

    Object* document = self.world.activeDocument;
    // The link doubles as the mark that the set-up is done, so later reads hand out the same
    // objects.
    if (document && !document->links.contains("Mechanical")) {
        Object& mechanical = document->addLink("Mechanical", documentClass);
        mechanical.addLink("Utility", utilityClass());
        mechanical.addLink("StructureMgr", structureClass()).addLink("EditScope", editScopeClass);
        // Definitions and folders are attached to the drawing itself and not to the "Mechanical"
        // object, as componentsToJson looks for them there.
        createDefinitions(*document);
        createFolders(*document);
    }
    return handOut(document ? &document->link("Mechanical") : nullptr);
}

Json structureToJson(Object& document)
{
    // Without the "Mechanical" link the definitions do not exist either, so they must not be asked
    // for. Unlike bomToJson, this creates nothing.
    Json structure = document.links.contains("Mechanical") ? componentsToJson(document) : Json();
    // Assigning a key to a null value would turn it into an object, so the test keeps a drawing
    // without definitions null, even if it has views.
    if (!structure.is_null()) {
        structure["Views"] = viewsToJson(document);
    }
    return structure;
}

} // namespace

void installEdition(World& world, const Json& setUp)
{
    static const ObjectClass applicationClass{"AcadmApplication", {computed("ActiveDocument", activeDocument)}};

    // Tested first, so that an unknown edition is refused before the world is changed.
    if (setUp.at("Edition") != "Mechanical") {
        refuse("Unknown edition " + setUp.at("Edition").dump());
    }
    Object& application = *world.application;
    application.properties["Caption"] = setUp.value("Caption", "AutoCAD Mechanical");
    // Each object is also a link of the application; the map makes it available under its
    // interface name. The assignment replaces whatever the map held before.
    world.interfaceObjects = {
        {"AcadmAuto.AcadmApplication", &application.addLink("Mechanical", applicationClass)},
        {"Ge.Application", &application.addLink("Geometry", geometryApplicationClass())},
        {"SymBBAuto.McadSymbolBBMgr", &application.addLink("Symbols", symbolManagerClass())},
    };

    const ObjectClass& partReference = partReferenceClass();
    // The class is a static object of its function, so the stored addresses stay valid while the
    // program runs.
    world.entityClasses[partReference.objectName] = &partReference;
    world.customClasses[partReference.objectName] = &partReference;
    world.drawingSections["BOM"] = {bomToJson, loadBom};
    // The structure can be written but not read back: loading such a section is refused.
    world.drawingSections["Structure"] = {structureToJson,
                                          [](Object&, const Json&) { refuse("A structure cannot be loaded"); }};
    for (const char* command : {"AMSHIDE", "AM2DHIDE"}) {
        // Both commands are accepted and change nothing; they just return true.
        world.commandLine.addCommand(command, {.run = [](Object&, const std::string&) { return true; }});
    }
}

} // namespace ovarin::standin::cad
