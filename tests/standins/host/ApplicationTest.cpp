#include "libs/platform/Text.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <thread>

namespace ovarin {
namespace {

using test::HostFixture;

TEST(HostCommands, APromptStaysOpenUntilItIsAnsweredOrEscaped)
{
    HostFixture cad;
    const mzComStringC file =
        platform::fromPath(test::writeFile("a part.stp", R"({"ModelSpace": [{"ObjectName": "AcDb3dSolid"}]})"));
    std::int32_t dialogs = -1;
    cad.document.SendCommand("CMDDIA ");
    // While CMDDIA waits for its value, this text is not run as a command, so the same prompt
    // stays open.
    cad.document.SendCommand("STEPIN ");
    EXPECT_EQ(cad.host.state()["OpenPrompt"], "CMDDIA");
    cad.document.SendCommand("0 ");
    cad.document.GetVariable("CMDDIA", dialogs);
    EXPECT_EQ(dialogs, 0);

    cad.document.SendCommand("STEPIN \x1B");
    // The path holds a blank and is not quoted, so the answer ends after "a" and "part.stp" is
    // taken as a command of its own.
    cad.document.SendCommand("STEPIN " + file + " ");
    EXPECT_EQ(cad.modelSpace.GetCount(), 0);
    EXPECT_EQ(cad.host.state()["UnknownCommands"].back(), "part.stp");

    cad.document.SendCommand("STEPIN ");
    cad.document.SendCommand("\"" + file + "\" _regen ");
    EXPECT_EQ(cad.modelSpace.GetCount(), 1);
    EXPECT_EQ(cad.host.state()["OpenPrompt"], "");
}

TEST(HostPicks, AreAnsweredInOrderUnlessCancelled)
{
    HostFixture cad(R"({"Picks": [{"point": [1, 2, 3]}, {"angle": 0.5}, "cancel"]})"_json);
    const IAcadUtilityPtr utility = cad.document.GetUtility();
    // Joins the queue behind the three picks of the set-up. Its action sends Escape during the
    // fourth request, so GetPoint fails and (7, 7, 7) never arrives in point.
    cad.host.pick({{"point", {7, 7, 7}}}, [&] { cad.document.SendCommand("\x1B"); });
    cad.host.pick({{"angle", 1}});

    Point3d point;
    double angle = 0;
    EXPECT_EQ(utility.GetPoint("Where?", point), S_OK);
    EXPECT_EQ(utility.GetAngle(point, "How?", angle), S_OK);
    EXPECT_EQ(utility.GetPoint("cancelled", point), E_FAIL);
    EXPECT_EQ(utility.GetPoint("escaped", point), E_FAIL);
    // The angle 1 is next in the queue, but a point is asked for. The request still uses it up, so
    // the last one finds the queue empty.
    EXPECT_EQ(utility.GetPoint("wrong kind", point), E_UNEXPECTED);
    EXPECT_EQ(utility.GetPoint("no answer", point), E_FAIL);
    EXPECT_EQ(point, Point3d(1, 2, 3));
    EXPECT_EQ(angle, 0.5);
}

TEST(HostMenus, KeepItemsWhereTheyWereInserted)
{
    HostFixture cad;
    const IAcadMenuGroupPtr group = cad.application.GetMenuGroups().Item(0);
    const IAcadPopupMenuPtr menu = group.GetMenus().Add("Parts");
    menu.AddMenuItem(1, "A", "a ").PutHelpString("Help");
    // Index 9 lies past the end, so the separator goes last. The submenu then goes in at 0, giving
    // More, A, separator.
    menu.AddSeparator(9);
    menu.AddSubMenu(0, "More").AddMenuItem(1, "B", "b ");
    group.GetMenus().InsertMenuInMenuBar("Parts", "");
    EXPECT_EQ(menu.Item(0).GetSubMenu().Item(0).GetCaption(), "B");
    EXPECT_FALSE(menu.Item(1).GetSubMenu());

    const IAcadToolbarPtr toolbar = group.GetToolbars().Add("Tools");
    toolbar.Dock(acad::acToolbarDockTop);
    toolbar.AddToolbarButton(0, "C", "Help", "c ").SetBitmaps("s", "l");
    toolbar.AddSeparator(0);

    const auto expected = R"({
        "Menus": [{"Name": "Parts", "OnMenuBar": true, "Items": [
            {"Caption": "More", "SubMenu": [{"Caption": "B", "Macro": "b "}]},
            {"Caption": "A", "Macro": "a ", "HelpString": "Help"},
            {"Separator": true}]}],
        "Toolbars": [{"Name": "Tools", "DockStatus": 0, "Items": [
            {"Separator": true},
            {"Name": "C", "HelpString": "Help", "Macro": "c ", "SmallIcon": "s", "LargeIcon": "l"}]}]})"_json;
    for (const char* key : {"Menus", "Toolbars"}) {
        EXPECT_EQ(cad.host.state()[key], expected[key]);
        // The reported state also serves as a set-up: a host started from it reports the same.
        EXPECT_EQ(standin::Host(expected).state()[key], expected[key]);
    }
}

TEST(HostFaults, FailExactlyTheChosenCalls)
{
    HostFixture cad;
    // Calls point, circle, point, circle and marks each failure with x. It then disarms the fault,
    // so the next rule starts from a host that fails nothing.
    const auto outcomes = [&] {
        std::string marks;
        IAcadEntityPtr entity;
        for (int round = 0; round < 2; ++round) {
            marks += FAILED(cad.modelSpace.AddPoint({0, 0}, entity)) ? 'x' : '.';
            marks += FAILED(cad.modelSpace.AddCircle({0, 0}, 1, entity)) ? 'x' : '.';
        }
        cad.host.stopFailing();
        return marks;
    };
    cad.host.failCall(2);
    EXPECT_EQ(outcomes(), ".x..");
    // Counting starts anew when a fault is armed, so this is the third of the next four calls, not
    // of all calls so far.
    cad.host.failCallsFrom(3);
    EXPECT_EQ(outcomes(), "..xx");
    cad.host.failMember("Block.AddPoint");
    EXPECT_EQ(outcomes(), "x.x.");
    cad.host.failMember("AddCircle", 2);
    EXPECT_EQ(outcomes(), "...x");
    cad.host.failMember("Layers.AddPoint");
    cad.host.failMember("AddPoint=");
    EXPECT_EQ(outcomes(), "....");
    EXPECT_EQ(cad.host.faultsFired(), 6U);
    // Five rounds of four calls make 20; the 6 that failed added nothing.
    EXPECT_EQ(cad.modelSpace.GetCount(), 14);
}

TEST(HostCalls, AreLoggedWithoutThePasswordAndRefusedOnAnotherThread)
{
    HostFixture cad(R"({"Password": "open", "Drawing": {"Blocks": [{"Name": "B"}]}})"_json);
    IAcadBlockReferencePtr reference;
    EXPECT_EQ(cad.modelSpace.InsertBlock({1, 2}, "B", 1, 1, 1, 0, "other", reference), E_ACCESSDENIED);
    cad.host.startLog();
    EXPECT_EQ(cad.modelSpace.InsertBlock({1, 2}, "B", 1, 1, 1, 0, "open", reference), S_OK);
    std::thread([&] { EXPECT_TRUE(FAILED(reference.Delete())); }).join();
    EXPECT_EQ(cad.host.log(),
              R"([{"Call": "Block.InsertBlock", "Arguments": [[1, 2, 0], "B", 1, 1, 1, 0, "***"]}])"_json);
}

TEST(HostObjects, OutliveTheirHost)
{
    // The fixture and its host die at the end of this statement; the wrapper alone has to keep the
    // document and its application usable.
    const IAcadDocumentPtr document = HostFixture().document;
    EXPECT_EQ(document.GetApplication().GetCaption(), "AutoCAD");
}

} // namespace
} // namespace ovarin
