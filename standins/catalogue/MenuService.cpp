#include "standins/catalogue/MenuService.h"

#include <algorithm>

namespace ovarin::standin {
namespace {

using nlohmann::json;

const json& menuItems(const CatalogueState& state)
{
    return state.setting("menu").at("items");
}

json itemWithKey(const CatalogueState& state, int key)
{
    for (const json& item : menuItems(state)) {
        if (item.value("Key", json()) == key)
            return item;
    }
    throw std::runtime_error("no item has the key " + std::to_string(key));
}

bool appearsIn(const json& item, const std::string& environment)
{
    const json environments = item.value("environments", json::array({environment}));
    return std::find(environments.begin(), environments.end(), environment) != environments.end();
}

CatalogueObjectPtr makeItem(CatalogueState& state, const json& properties)
{
    auto item = makeObject(state, "MenuItem");
    for (const auto& property : properties.items())
        item->getter(property.key(), [value = json(property.value())] { return value; });
    return item;
}

CatalogueObjectPtr makeList(CatalogueState& state, const std::string& environment)
{
    std::vector<json> items;
    for (const json& item : menuItems(state)) {
        if (appearsIn(item, environment))
            items.push_back(item);
    }
    auto list = makeObject(state, "MenuList");
    list->method("Count", [count = static_cast<int>(items.size())] { return count; });
    list->method("Item", [&state, items](int i) { return makeItem(state, items.at(static_cast<std::size_t>(i))); });
    return list;
}

CatalogueObjectPtr makeMenu(CatalogueState& state)
{
    auto menu = makeObject(state, "Menu");
    menu->method("Open", [] { return 1; });
    menu->method("GetMenuListForEnvironment", [&state](const std::string& name) { return makeList(state, name); });
    menu->method("ExecuteMenu", [&state](int key) {
        return invoke(Dispatch(state.application), itemWithKey(state, key).value("Callback", ""));
    });
    menu->method("TestMenu", [&state](int key, const std::string& environment) {
        const json item = itemWithKey(state, key);
        return appearsIn(item, environment) && item.value("enabled", true);
    });
    for (const std::string name :
         {"MenuName", "ToolbarName", "MenuSmallIcon", "MenuLargeIcon", "ToolbarSmallIcon", "ToolbarLargeIcon"})
        menu->method("Get" + name, [&state, name] { return state.setting("menu").value(name, json()); });
    return menu;
}

} // namespace

CatalogueObjectPtr makeMenuService(CatalogueState& state)
{
    auto service = makeObject(state, "MenuService");
    service->method("GetMenu", [&state] { return makeMenu(state); });
    service->method("TranslateResourceText", [&state](const std::string& text, const std::string& /*set*/) {
        return state.setting("texts").value(text, text);
    });
    return service;
}

} // namespace ovarin::standin
