/*
 * Reads the menu, its lists and its items through their wrappers, and calls the dialog functions,
 * while the catalogue gives good, odd or no answers. Two things are checked after a call: the
 * value that the wrapper makes of the answer, and whether an error was shown. The log also tells
 * which calls are made inside the thread's context. Both suites share one fixture under two names.
 */
#include "libs/TRovCadComm/Dialogs.h"
#include "libs/TRovCadComm/cadIfaceUIC.h"
#include "tests/libs/TRovCadComm/CatalogueFixture.h"

namespace ovarin::TRovCadComm {
namespace {

using test::Lines;
using Menu = test::CatalogueFixture;
using Dialogs = test::CatalogueFixture;

TEST_F(Menu, GivesItsTitlesIconsAndItems)
{
    const cadIfaceUIC menu = getCadIfaceUI();
    // Taken at once, so that the log holds what opening does and not the reads that follow.
    EXPECT_EQ(takeCalls(), inContext({"MenuService.GetMenu()", "Menu.Open()"}));
    EXPECT_EQ(menu.getMenuName(), "Parts");
    EXPECT_EQ(menu.getToolbarName(), "Parts tools");
    EXPECT_EQ(menu.getMenuSmallIcon(), "icons/menu16.bmp");
    EXPECT_EQ(menu.getMenuLargeIcon(), "icons/menu32.bmp");
    EXPECT_EQ(menu.getToolbarSmallIcon(), "icons/toolbar16.bmp");
    EXPECT_EQ(menu.getToolbarLargeIcon(), "icons/toolbar32.bmp");

    const menuListC list = menu.getMenuListForEnvironment("menu");
    EXPECT_EQ(list.count(), 7);
    EXPECT_TRUE(list.item(5).isSeparator());
    // The items count from 0 to 6, so 7 is one past the end. It gives an empty item, and the check
    // for errors at the end of the test shows that this is not reported.
    EXPECT_FALSE(list.item(7));

    const menuItemC item = list.item(4);
    EXPECT_EQ(item.getKey(), 105);
    EXPECT_EQ(item.getDisplayText(), "Replace part");
    EXPECT_EQ(item.getDisplayShortText(), "Replace");
    EXPECT_EQ(item.getHelpText(), "Runs Replace part");
    EXPECT_EQ(item.getSmallIcon(), "icons/Replace16.bmp");
    EXPECT_EQ(item.getLargeIcon(), "icons/Replace32.bmp");
    EXPECT_EQ(item.getParent(), "Edit");
    EXPECT_EQ(item.getCallback(), "Replace");
    EXPECT_EQ(takeErrors(), Lines{});
}

TEST_F(Menu, ConvertsTitlesAndCountsButNotTheProperties)
{
    // The title 3 becomes "3", but an item's properties must have the right type already: the key
    // "7" reads as 0, the separator 1 as false and the text 5 as "". The second item has no
    // properties at all.
    configure(R"({"menu": {"MenuName": 3, "items": [{"Key": "7", "Separator": 1, "DisplayText": 5}, {}]}})");
    answer("MenuList.Count", "2");
    const cadIfaceUIC menu = getCadIfaceUI();
    const menuListC list = menu.getMenuListForEnvironment("menu");

    EXPECT_EQ(menu.getMenuName(), "3");
    EXPECT_EQ(list.count(), 2);
    // The third item wraps no object. It must read just like the two whose properties are unusable
    // or absent.
    for (const menuItemC& item : {list.item(0), list.item(1), menuItemC()}) {
        EXPECT_EQ(item.getKey(), 0);
        EXPECT_FALSE(item.isSeparator());
        EXPECT_EQ(item.getDisplayText(), "");
    }
    EXPECT_EQ(menuListC().count(), 0);
    EXPECT_EQ(takeErrors(), Lines{});
}

TEST_F(Menu, IsEmptyUnlessItOpens)
{
    // The value of the answer does not matter, only that it can be converted: 0 still gives a
    // menu, whereas "open" gives none and an error.
    answer("Menu.Open", 0);
    EXPECT_TRUE(getCadIfaceUI());

    answer("Menu.Open", "open");
    EXPECT_FALSE(getCadIfaceUI());
    EXPECT_EQ(takeErrors(), Lines{"Error convert return value in method 'Open'"});

    answer("MenuService.GetMenu", 1);
    EXPECT_FALSE(getCadIfaceUI());
    // Only GetMenu is reported, because without a menu object there is nothing to open.
    EXPECT_EQ(takeErrors(), Lines{"Error convert return value in method 'GetMenu'"});
}

TEST_F(Menu, RunsAndTestsItems)
{
    const cadIfaceUIC menu = getCadIfaceUI();
    takeCalls();

    // The answer false does not change the result: executeMenuItem tells whether the call went
    // through, not what the menu answered.
    answer("Menu.ExecuteMenu", false);
    EXPECT_TRUE(menu.executeMenuItem(101));
    EXPECT_EQ(takeCalls(), inContext({"Menu.ExecuteMenu(101)"}));
    EXPECT_TRUE(menu.testMenuItem(101, "menu"));
    EXPECT_EQ(takeCalls(), inContext({R"(Menu.TestMenu(101, "menu"))"}));

    // Here the answer does count, and it must be a real true. The number 1 gives false, without an
    // error.
    answer("Menu.TestMenu", 1);
    EXPECT_FALSE(menu.testMenuItem(101, "menu"));
    EXPECT_EQ(takeErrors(), Lines{});

    EXPECT_FALSE(cadIfaceUIC().executeMenuItem(101));
    EXPECT_FALSE(cadIfaceUIC().testMenuItem(101, "menu"));
    EXPECT_FALSE(cadIfaceUIC().getMenuListForEnvironment("menu"));
    // Parentheses are needed: this makes three equal lines, one for each call on an empty menu.
    EXPECT_EQ(takeErrors(), Lines(3, "Call on NULL object"));
}

TEST_F(Dialogs, TranslateInTheApplicationsSet)
{
    setUserApplication({}, "ovarin", "1");
    takeCalls();
    EXPECT_EQ(translateResourceText("Msg_PartConn_003"), "points");
    // The name given to setUserApplication goes along as the second argument and selects the set
    // of texts.
    EXPECT_EQ(takeCalls(), inContext({R"(MenuService.TranslateResourceText("Msg_PartConn_003", "ovarin"))"}));

    // A number is not turned into text here, unlike the menu's title, so the result is empty and
    // an error is shown.
    answer("MenuService.TranslateResourceText", 5);
    EXPECT_EQ(translateResourceText("key"), "");
    configure(R"({"missing": ["iface.menuservice"]})");
    EXPECT_EQ(translateResourceText("key"), "");
    EXPECT_EQ(takeErrors(),
              (Lines{"Error convert return value in method 'TranslateResourceText'", "Call on NULL object"}));
}

TEST_F(Dialogs, AskForAFile)
{
    configure(R"({"chosenFile": "bolt.tr2"})");
    EXPECT_EQ(openFileDialog("a", "*.tr2", "c"), "bolt.tr2");
    // Unlike the menu and the translation, this call is made without activating the context.
    EXPECT_EQ(takeCalls(), Lines{R"(CommService.openFileDialog("a", "*.tr2", "c"))"});

    fail("CommService.openFileDialog");
    EXPECT_EQ(openFileDialog("", "", ""), "");
    configure(R"({"missing": ["iface.commservice"]})");
    EXPECT_EQ(openFileDialog("", "", ""), "");
    // The one error comes from the failed call. A missing service gives an empty name silently,
    // whereas translateResourceText reports it.
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Dialogs, GetTheirParentWindow)
{
    EXPECT_TRUE(setUIParentWindow(4711));
    EXPECT_EQ(catalogue.report()["application"]["dialogParent"], 4711);

    configure(R"({"missing": ["framework"]})");
    EXPECT_FALSE(setUIParentWindow(0));
}

} // namespace
} // namespace ovarin::TRovCadComm
