#include "plugin/ui/UIManager.h"

#include "libs/TRovCadComm/Application.h"
#include "standins/runtime/RuntimeAccess.h"
#include "tests/plugin/UiFixture.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gmock/gmock.h>

namespace ovarin {
namespace {

using nlohmann::json;
using test::raisedBy;
using testing::ElementsAre;
using testing::IsEmpty;

class UIManagerTest : public test::UiFixture {
protected:
    using Placement = std::array<double, 4>;
    // Differs from every value that the tests pick, and from the 0 that a cancelled rotation
    // gives, so any write shows.
    static constexpr Placement kUntouched{-1, -1, -1, -1};

    // Passes only the first three numbers; the fourth must still be -1 after a successful pick.
    HRESULT selectPoint() { return ui().SelectPoint3D("Where?", picked[0], picked[1], picked[2]); }

    HRESULT selectPlacement()
    {
        return ui().SelectInsertionPointAndOrientation(picked[0], picked[1], picked[2], picked[3]);
    }

    Placement picked = kUntouched;
};

TEST_F(UIManagerTest, TheHostsWindowOwnsTheCataloguesDialogsWhileTheManagerLives)
{
    startHost({{"HWND", 4711}});
    EXPECT_EQ(UIManager::Instance(), nullptr);
    UIManager* const manager = &ui();
    EXPECT_EQ(&ui(), manager);
    EXPECT_EQ(UIManager::Instance(), manager);
    EXPECT_EQ(catalogue().report()["application"]["dialogParent"], 4711);

    // Also takes the window back from the catalogue, which would otherwise keep a parent that
    // outlives the manager.
    UIManager::Teardown();
    EXPECT_EQ(UIManager::Instance(), nullptr);
    EXPECT_EQ(catalogue().report()["application"]["dialogParent"], 0);

    host().failMember("HWND", 0, E_UNEXPECTED);
    // The failure leaves the creation as an exception, and no half-made instance may remain.
    EXPECT_EQ(raisedBy([&] { ui(); }), E_UNEXPECTED);
    EXPECT_EQ(UIManager::Instance(), nullptr);
}

TEST_F(UIManagerTest, TheFirstListOfCommandsThatIsNotEmptyIsKept)
{
    catalogue().configure(R"({"menu": {"items": []}})"_json);
    // An empty list is not kept, or the commands configured next would never appear.
    EXPECT_THAT(ui().GetCommands("menu"), IsEmpty());

    catalogue().configure(R"({"menu": {"items": [
        {"DisplayText": "Text", "DisplayShortText": "Short", "HelpText": "Help", "SmallIcon": "s", "LargeIcon": "l",
         "Callback": "Run", "Separator": true, "Key": 7, "Parent": "Group", "environments": ["menu"]},
        {}]}})"_json);
    const UICommand full{"Text", "Short", "Help", "s", "l", "Run", true, 7, "Group"};
    EXPECT_THAT(ui().GetCommands("menu"), ElementsAre(full, UICommand{}));
    // The first command names only the menu and is missing here. The empty one names no
    // environment and appears in both.
    EXPECT_THAT(ui().GetCommands("toolbar"), ElementsAre(UICommand{}));

    // Drops the earlier calls, so that an empty log proves that the second answer came without
    // asking the catalogue.
    catalogue().calls().takeLog();
    EXPECT_THAT(ui().GetCommands("menu"), ElementsAre(full, UICommand{}));
    EXPECT_THAT(catalogue().calls().log(), IsEmpty());
}

TEST_F(UIManagerTest, KnowsTwoEnvironmentsByTheirExactNames)
{
    const auto texts = [&](const char* name) {
        return std::array{ui().GetTitle(name), ui().GetSmallIcon(name), ui().GetLargeIcon(name)};
    };
    EXPECT_THAT(texts("menu"), ElementsAre("Parts", "icons/menu16.bmp", "icons/menu32.bmp"));
    EXPECT_THAT(texts("toolbar"), ElementsAre("Parts tools", "icons/toolbar16.bmp", "icons/toolbar32.bmp"));
    EXPECT_THAT(texts("Menu"), ElementsAre("", "", ""));
    EXPECT_EQ(ui().CreateUserInterface("Toolbar"), nullptr);
}

TEST_F(UIManagerTest, OnceTheEngineHasStoppedOnlyTheCachedCommandsAreLeft)
{
    EXPECT_TRUE(ui().CanExecuteCommand(101, "menu"));
    // Fills the menu's cache while the engine runs. The toolbar's is left unfilled on purpose, and
    // is therefore empty below.
    const std::vector<UICommand> commands = ui().GetCommands("menu");
    ASSERT_THAT(commands, testing::SizeIs(7));

    ASSERT_TRUE(TRovCadComm::TRovCadCommTerm());
    const test::MessageBoxRecorder boxes;
    EXPECT_FALSE(ui().CanExecuteCommand(101, "menu"));
    EXPECT_FALSE(ui().ExecuteCommand(101));
    EXPECT_EQ(ui().GetTitle("menu"), "");
    EXPECT_EQ(ui().GetCommands("menu"), commands);
    EXPECT_THAT(ui().GetCommands("toolbar"), IsEmpty());
    // Makes up for the TRovCadCommTerm() above, so that the engine runs again afterwards.
    TRovCadComm::TRovCadCommInit(1);
}

TEST_F(UIManagerTest, PicksAnEntityAndKeepsTheOldOneOnCancel)
{
    startHost(R"({"Drawing": {"ModelSpace": [{"ObjectName": "AcDb3dSolid"}]},
                  "Picks": [{"entity": 0}, "cancel"]})"_json);
    IDispatchPtr object;
    EXPECT_EQ(ui().SelectEntity("Which?", object), S_OK);
    EXPECT_EQ(ui().SelectEntity("Again?", object), E_FAIL);
    // The cancelled pick must not clear the entity from the first one.
    EXPECT_EQ(object, IDispatchPtr(host().entity(0)));
    EXPECT_EQ(host().state()["Prompts"], json({"Which?", "Again?"}));
}

TEST_F(UIManagerTest, AbortingEndsAnOpenPointPick)
{
    // The callback aborts while the pick is open, so the point (9, 9, 9) must not arrive.
    host().pick({{"point", {9, 9, 9}}}, [&] { EXPECT_EQ(ui().AbortCommand(), S_OK); });
    EXPECT_EQ(selectPoint(), E_FAIL);
    EXPECT_EQ(picked, kUntouched);

    // The abort ends only that one pick and does not carry over to the next.
    host().pick({{"point", {1, 2, 3}}});
    EXPECT_EQ(selectPoint(), S_OK);
    EXPECT_THAT(picked, ElementsAre(1, 2, 3, -1));
}

TEST_F(UIManagerTest, AsksForTheRotationAboutThePickedPositionInTheUsersLanguage)
{
    // The prompts checked below depend on the language.
    standin::runtimeControl().setLanguage("en");
    startHost(R"({"Picks": [{"point": [1, 2, 3]}, {"angle": 0.5}]})"_json);
    host().startLog();
    EXPECT_EQ(selectPlacement(), S_OK);
    EXPECT_THAT(picked, ElementsAre(1, 2, 3, 0.5));
    // The last call to the host asks for the angle; its first argument is the base point, here the
    // position just picked.
    EXPECT_EQ(host().log().back()["Arguments"][0], json({1, 2, 3}));
    EXPECT_EQ(host().state()["Prompts"], json({"Please select insertion position:", "Choose part rotation:"}));
}

TEST_F(UIManagerTest, CancellingThePositionFailsButCancellingTheRotationMeansNone)
{
    startHost(R"({"Picks": ["cancel", {"point": [1, 2, 3]}, "cancel"]})"_json);
    EXPECT_EQ(selectPlacement(), E_FAIL);
    EXPECT_EQ(picked, kUntouched);
    // One prompt only: after a cancelled position the rotation is not asked for.
    EXPECT_EQ(host().state()["Prompts"].size(), 1U);

    EXPECT_EQ(selectPlacement(), S_OK);
    // The rotation is set to 0 rather than left at -1, and the call still succeeds.
    EXPECT_THAT(picked, ElementsAre(1, 2, 3, 0));
}

TEST_F(UIManagerTest, WithoutADrawingNothingIsPickedOrWritten)
{
    startHost(R"({"Drawing": null})"_json);
    IDispatchPtr object;
    EXPECT_EQ(ui().SelectEntity("Which?", object), E_FAIL);
    EXPECT_EQ(selectPoint(), E_FAIL);
    // Unlike the two picks above, this one raises its error instead of returning it, so a caller
    // must be ready for both.
    EXPECT_EQ(raisedBy([&] { selectPlacement(); }), E_POINTER);
    EXPECT_EQ(ui().DisplayCommandWindowMessage("Hello"), S_OK);
    EXPECT_EQ(ui().AbortCommand(), S_OK);
}

TEST_F(UIManagerTest, AsksTheCatalogueForADocumentFile)
{
    mzComStringC file = "stale";
    // A failure empties the name, whereas a failed SelectEntity() keeps the old object.
    EXPECT_EQ(ui().SelectFileName(file), E_FAIL);
    EXPECT_EQ(file, "");

    catalogue().configure({{"chosenFile", "parts/bolt.tr2"}});
    EXPECT_EQ(ui().SelectFileName(file), S_OK);
    EXPECT_EQ(file, "parts/bolt.tr2");
    EXPECT_EQ(catalogue().report()["requests"].back(), "file dialog *.tr2");
}

TEST_F(UIManagerTest, ShowsMessages)
{
    const test::MessageBoxRecorder boxes;
    EXPECT_EQ(ui().DisplayCommandWindowMessage(u"Größe"), S_OK);
    EXPECT_EQ(ui().DisplayBoxMessage("Title", "Text"), S_OK);
    // One message reaches the host as two pieces, the text and then the line break.
    EXPECT_THAT(host().messages(), ElementsAre("Größe", "\n"));
    EXPECT_THAT(boxes.shown(), ElementsAre(test::ShownBox{0, "Title", "Text"}));
}

} // namespace
} // namespace ovarin
