/*
 * Keeps menus and toolbars as a tree of objects and converts that tree from and to JSON.
 * `createMenuGroups` loads the set-up through `loadBars` and `loadItems`; callers then change the
 * tree through the inserting methods, and `menuGroupToJson` writes it out with the same nesting of
 * "Items" and "SubMenu". Menus and toolbars share the loading, inserting and writing code and
 * differ in the classes passed to it. Positions in `items` are the order on screen, so insertion
 * must keep that list in order.
 */
#include "standins/host/application/Menus.h"

#include "standins/host/core/Members.h"

#include <algorithm>

namespace ovarin::standin::cad {
namespace {

using namespace checks;

// The "DockStatus" of a toolbar until "Dock" is called, unless the set-up gives another.
constexpr int kFloating = 4;

// Declared early because menus and their items need each other: `menuClass` lists inserters for
// items, and `addSubMenu` hangs a menu on an item.
const ObjectClass& menuClass();

/// Adds an item before the one that the first argument names by index, or last.
Object& insertItem(Object& self, const Arguments& arguments, const ObjectClass& type, const Json& values)
{
    // Read and checked before the item is created, so a refused index leaves the collection as it
    // was.
    const auto index = integer(self, arguments.value(0)).get<std::int64_t>();
    if (index < 0) {
        refuse("Invalid index");
    }
    Object& item = self.addItem(type, values);
    // The new item is already last and counted in the size. With A, B, C and index 1, X is added
    // to give A, B, C, X, and rotating the part from B on gives A, X, B, C. An index past the end
    // leaves it last.
    if (index < std::ssize(self.items)) {
        std::rotate(self.items.begin() + static_cast<std::ptrdiff_t>(index), self.items.end() - 1, self.items.end());
    }
    return item;
}

/// A method whose arguments are an index and then the new item's `properties`; `optional` further ones are ignored.
Member inserter(const std::string& name, const ObjectClass& type, const std::vector<std::string>& properties,
                std::size_t optional = 0)
{
    // "AddToolbarButton" has three properties and one optional argument, so it takes 1 + 3 + 1 =
    // 5. The lambda outlives this call: it copies `properties` but refers to `type`, which
    // therefore has to be one of the static classes.
    return method(name, 1 + properties.size() + optional,
                  [&type, properties](Object& self, const Arguments& arguments) -> Object& {
                      Json values;
                      for (std::size_t index = 0; index < properties.size(); ++index) {
                          // Argument 0 is the index, so each property is one place further on: for
                          // "AddMenuItem", "Caption" is argument 1 and "Macro" argument 2.
                          values[properties[index]] = arguments.value(index + 1);
                      }
                      return insertItem(self, arguments, type, values);
                  });
}

Member separatorInserter(const ObjectClass& type)
{
    // Just the flag is given; caption or name and macro are left to the defaults of the class.
    return method("AddSeparator", 1, [&type](Object& self, const Arguments& arguments) -> Object& {
        return insertItem(self, arguments, type, {{"Separator", true}});
    });
}

// Must not call `menuClass` while it is being built: `menuClass` builds this class as part of its
// own, and re-entering the initialisation of a local static is undefined. The link is thus
// declared by name, and the menu's class comes in when a submenu is added.
const ObjectClass& menuItemClass()
{
    static const ObjectClass type{"PopupMenuItem",
                                  {
                                      readOnly(setting("Caption", text, "")),
                                      readOnly(setting("Separator", flag, false)),
                                      setting("Macro", text, ""),
                                      setting("HelpString", text, ""),
                                      link("SubMenu"),
                                      deleter(),
                                  }};
    return type;
}

Object& addSubMenu(Object& self, const Arguments& arguments)
{
    // The result is the new submenu, not the item that carries it, so the caller can fill it at
    // once.
    return insertItem(self, arguments, menuItemClass(), {{"Caption", arguments.text(1)}})
        .addLink("SubMenu", menuClass());
}

const ObjectClass& menuClass()
{
    static const ObjectClass type{"PopupMenu", collectionMembers() +
                                                   Members{
                                                       readOnly(property("Name", text, "")),
                                                       readOnly(property("OnMenuBar", flag, false)),
                                                       inserter("AddMenuItem", menuItemClass(), {"Caption", "Macro"}),
                                                       separatorInserter(menuItemClass()),
                                                       method("AddSubMenu", 2, addSubMenu),
                                                   }};
    return type;
}

// Both methods find the menu by their first argument. The second one of "InsertMenuInMenuBar" is
// accepted but not read, so a menu is on the bar or off it, without a position.
Member menuBarSwitch(const std::string& name, std::size_t arity, bool shown)
{
    return method(name, arity, [shown](Object& self, const Arguments& arguments) {
        Object* menu = self.findItem(arguments.text(0));
        if (!menu) {
            refuse("Unknown menu " + arguments.text(0));
        }
        // Written straight into `properties`, as "OnMenuBar" is read-only to callers.
        menu->properties["OnMenuBar"] = shown;
    });
}

const ObjectClass& menusClass()
{
    static const ObjectClass type{"PopupMenus",
                                  collectionMembers() + Members{
                                                            adder("Add", menuClass(), {"Name"}),
                                                            menuBarSwitch("InsertMenuInMenuBar", 2, true),
                                                            menuBarSwitch("RemoveMenuFromMenuBar", 1, false),
                                                        }};
    return type;
}

void setBitmaps(Object& self, const Arguments& arguments)
{
    // The icons are read-only as properties, so this method is how a caller changes them, both at
    // once.
    self.properties.update({{"SmallIcon", arguments.text(0)}, {"LargeIcon", arguments.text(1)}});
}

const ObjectClass& toolbarItemClass()
{
    static const ObjectClass type{"ToolbarItem",
                                  {
                                      readOnly(setting("Separator", flag, false)),
                                      setting("Name", text, ""),
                                      setting("HelpString", text, ""),
                                      setting("Macro", text, ""),
                                      readOnly(setting("SmallIcon", text, "")),
                                      readOnly(setting("LargeIcon", text, "")),
                                      method("SetBitmaps", 2, setBitmaps),
                                  }};
    return type;
}

void dock(Object& self, const Arguments& arguments)
{
    // Any whole number is taken as a status; other values are refused before the old one is
    // replaced.
    self.properties.at("DockStatus") = integer(self, arguments.value(0));
}

const ObjectClass& toolbarClass()
{
    static const ObjectClass type{
        "Toolbar",
        collectionMembers() + Members{
                                  readOnly(property("Name", text)),
                                  readOnly(property("DockStatus", integer, kFloating)),
                                  inserter("AddToolbarButton", toolbarItemClass(), {"Name", "HelpString", "Macro"}, 1),
                                  separatorInserter(toolbarItemClass()),
                                  method("Dock", 1, dock),
                                  deleter(),
                              }};
    return type;
}

// Works on a copy of each item, because "SubMenu" is a link and has to be taken out before the
// rest can serve as properties. A missing or null "SubMenu" gives no submenu, an empty array an
// empty one. {"Caption": "File", "SubMenu": [{"Caption": "Open"}]} makes an item "File" linked to
// a menu that holds "Open".
void loadItems(Object& parent, const ObjectClass& itemType, const Json& items)
{
    for (Json values : items) {
        const Json subMenu = values.value("SubMenu", Json());
        values.erase("SubMenu");
        Object& item = parent.addItem(itemType, values);
        if (!subMenu.is_null()) {
            loadItems(item.addLink("SubMenu", menuClass()), itemType, subMenu);
        }
    }
}

void loadBars(Object& collection, const ObjectClass& type, const ObjectClass& itemType, const Json& bars)
{
    // A copy again: "Items" is taken out and loaded as child objects once the bar itself exists.
    for (Json values : bars) {
        const Json items = values.value("Items", Json::array());
        values.erase("Items");
        loadItems(collection.addItem(type, values), itemType, items);
    }
}

Json itemsToJson(const Object& parent)
{
    Json items = Json::array();
    for (const Object* item : parent.items) {
        // The properties are copied into the array and the submenu is added to that copy, so the
        // object itself stays unchanged.
        items.push_back(item->properties);
        if (item->links.contains("SubMenu")) {
            items.back()["SubMenu"] = itemsToJson(item->link("SubMenu"));
        }
    }
    return items;
}

Json barsToJson(const Object& collection)
{
    Json bars = Json::array();
    for (const Object* bar : collection.items) {
        bars.push_back(bar->properties);
        // Present for each bar, even as an empty array, while "SubMenu" appears on just those
        // items that have one.
        bars.back()["Items"] = itemsToJson(*bar);
    }
    return bars;
}

} // namespace

void createMenuGroups(Object& application, const Json& setUp)
{
    static const ObjectClass groups{"MenuGroups", collectionMembers()};
    static const ObjectClass groupType{"MenuGroup", {link("Menus"), link("Toolbars")}};
    static const ObjectClass toolbars{"Toolbars",
                                      collectionMembers() + Members{adder("Add", toolbarClass(), {"Name"})}};

    // The group has to exist before its two collections, which are linked to it and then filled. A
    // set-up without "Menus" or "Toolbars" gives empty ones.
    Object& group = application.addLink("MenuGroups", groups).addItem(groupType);
    loadBars(group.addLink("Menus", menusClass()), menuClass(), menuItemClass(), setUp.value("Menus", Json::array()));
    loadBars(group.addLink("Toolbars", toolbars), toolbarClass(), toolbarItemClass(),
             setUp.value("Toolbars", Json::array()));
}

Json menuGroupToJson(const Object& application)
{
    // Takes the first group unchecked, so `createMenuGroups` must have run on this application;
    // `front` of an empty list is undefined.
    const Object& group = *application.link("MenuGroups").items.front();
    return {{"Menus", barsToJson(group.link("Menus"))}, {"Toolbars", barsToJson(group.link("Toolbars"))}};
}

} // namespace ovarin::standin::cad
