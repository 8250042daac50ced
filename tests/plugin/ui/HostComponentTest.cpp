/*
 * Builds the host's menu and toolbar through the components that ui() creates and checks the
 * result in the host's state, read back as JSON. A test first sets the catalogue's commands or the
 * host's state, because Initialize() reads them when show() calls it. The later tests give
 * Initialize() an empty title or failing host calls, then call it again on the same component.
 * Destroying a component undoes its work, so each test holds on to it while it looks.
 */
#include "tests/plugin/UiFixture.h"

#include <gmock/gmock.h>

namespace ovarin {
namespace {

using nlohmann::json;
using test::raisedBy;

/// The entries of a menu or toolbar on one line: "A X(B C) | D".
std::string outline(const json& items)
{
    std::string text;
    for (const json& item : items) {
        text += text.empty() ? "" : " ";
        // A separator is tested for first, so its caption is not shown. Menu entries carry a
        // "Caption" and toolbar entries a "Name"; one expression serves both.
        text += item.value("Separator", false) ? "|" : item.value("Caption", item.value("Name", ""));
        if (item.contains("SubMenu"))
            text += "(" + outline(item["SubMenu"]) + ")";
    }
    return text;
}

class HostComponentTest : public test::UiFixture {
protected:
    void setCommands(const json& items) { catalogue().configure({{"menu", {{"items", items}}}}); }

    // The environment must be "menu" or "toolbar": the result is used without a null check.
    std::unique_ptr<IUIComponent> show(const char* environment)
    {
        std::unique_ptr<IUIComponent> component = ui().CreateUserInterface(environment);
        component->Initialize();
        return component;
    }

    json menus() const { return host().state()["Menus"]; }
    json toolbars() const { return host().state()["Toolbars"]; }
};

TEST_F(HostComponentTest, TheMenuKeepsTheCataloguesOrderAndGathersSubMenus)
{
    // Only C and D ask for a separator. Both end up at the top level, none inside X, although D
    // itself goes there. E's place is 4, behind A, X, the first separator and C at 0 to 3, so its
    // sub-menu comes before the second separator. "X" and "x" are different groups.
    setCommands(R"([
        {"DisplayText": "A", "Key": -3, "HelpText": "Does A"},
        {"DisplayText": "B", "Parent": "X"},
        {"DisplayText": "C", "Separator": true},
        {"DisplayText": "D", "Parent": "X", "Separator": true},
        {"DisplayText": "E", "Parent": "x"},
        {"DisplayText": "F"}])"_json);
    const auto menu = show("menu");

    // A copy, because menus() returns a temporary that a reference would outlive.
    const json items = menus()[0]["Items"];
    // A sub-menu goes to its command's place in the list, which does not count the separators.
    EXPECT_EQ(outline(items), "A X(B D) | C x(E) | F");
    EXPECT_EQ(items[0], R"({"Caption": "A", "Macro": "(KorvidaCallBack -3) ", "HelpString": "Does A"})"_json);
}

TEST_F(HostComponentTest, AMenuThatTheHostAlreadyHasIsShownAsItIs)
{
    startHost(R"({"Menus": [{"Name": "Parts", "OnMenuBar": false,
                             "Items": [{"Caption": "Old", "Macro": "_old ", "HelpString": ""}]}]})"_json);
    auto menu = show("menu");
    ASSERT_EQ(menus().size(), 1U);
    EXPECT_EQ(menus()[0]["OnMenuBar"], true);
    EXPECT_EQ(outline(menus()[0]["Items"]), "Old");

    // Hides the menu but leaves it in the host, unlike the toolbar, which is removed altogether.
    menu.reset();
    EXPECT_EQ(menus()[0]["OnMenuBar"], false);
}

TEST_F(HostComponentTest, TheToolbarSortsItsGroupsAndSetsThemApart)
{
    setCommands(R"([
        {"DisplayText": "A", "Key": 17, "HelpText": "Does A", "LargeIcon": "a32.bmp"},
        {"DisplayText": "B", "Parent": "Y"},
        {"DisplayText": "C", "Parent": "X"},
        {"DisplayText": "D", "Separator": true},
        {"DisplayText": "E", "Parent": "X"}])"_json);
    auto toolbar = show("toolbar");

    const json items = toolbars()[0]["Items"];
    // Commands without a parent come first, then the groups by name, X before Y, each in the
    // catalogue's order. Three groups need two separators; D's own flag adds none.
    EXPECT_EQ(outline(items), "A D | C E | B");
    EXPECT_EQ(items[0], R"({"Name": "A", "HelpString": "Does A", "Macro": "(KorvidaCallBack 17) ",
                            "SmallIcon": "", "LargeIcon": "a32.bmp"})"_json);
    EXPECT_FALSE(items[1].contains("LargeIcon"));

    toolbar.reset();
    EXPECT_EQ(toolbars(), json::array());
}

TEST_F(HostComponentTest, TheToolbarDoesWithoutDockingIconsAndSeparators)
{
    for (const char* member : {"Dock", "SetBitmaps", "AddSeparator"})
        host().failMember(member);
    const auto toolbar = show("toolbar");
    EXPECT_TRUE(toolbar->IsInitialized());
    EXPECT_EQ(toolbars()[0]["Items"].size(), 7U);
}

TEST_F(HostComponentTest, NothingIsBuiltUntilThereIsATitleAndThenOnlyOnce)
{
    for (const auto& [environment, title] : {std::pair{"menu", "MenuName"}, {"toolbar", "ToolbarName"}}) {
        SCOPED_TRACE(environment);
        const json before = host().state();
        catalogue().configure({{"menu", {{title, ""}}}});
        const auto component = show(environment);
        EXPECT_FALSE(component->IsInitialized());
        // A missing title is no error: Initialize() returns quietly and can be tried again.
        EXPECT_EQ(host().state(), before);

        catalogue().configure({{"menu", {{title, "Late"}}}});
        component->Initialize();
        EXPECT_TRUE(component->IsInitialized());

        // Calls are counted, since repeated work could leave the same state behind.
        const std::size_t calls = host().callCount();
        component->Initialize();
        EXPECT_EQ(host().callCount(), calls);
    }
}

TEST_F(HostComponentTest, AHostFailureLeavesInitializeButNeverTerminate)
{
    for (const auto& [environment, member] : {std::pair{"menu", "InsertMenuInMenuBar"}, {"toolbar", "Add"}}) {
        SCOPED_TRACE(environment);
        const auto component = ui().CreateUserInterface(environment);
        host().failMember(member, 1, E_UNEXPECTED);
        EXPECT_EQ(raisedBy([&] { component->Initialize(); }), E_UNEXPECTED);
        EXPECT_FALSE(component->IsInitialized());

        // The fault is spent by now, so the same component can complete what failed before.
        component->Initialize();
        EXPECT_TRUE(component->IsInitialized());

        host().failCallsFrom(1);
        EXPECT_NO_THROW(component->Terminate());
        EXPECT_FALSE(component->IsInitialized());
        // The next environment is tried with the same host.
        host().stopFailing();
    }
}

} // namespace
} // namespace ovarin
