#include "plugin/catalogue/AppProxy.h"
#include "plugin/catalogue/MeasureProxy.h"
#include "plugin/shell/AppEventsHandler.h"
#include "plugin/support/IAutoCadPlugin.h"
#include "plugin/ui/UIManager.h"
#include "standins/catalogue/Catalogue.h"
#include "standins/host/Host.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ovarin {
namespace {

standin::Delivery partOf(std::string tree)
{
    standin::Delivery part;
    part.content = std::move(tree);
    return part;
}

class AutoCadPluginTest : public testing::Test {
protected:
    standin::Catalogue catalogue;
    standin::Host host;
};

TEST_F(AutoCadPluginTest, StartsOnlyInTheHostApplicationAndOnlyOnce)
{
    EXPECT_THROW(IAutoCadPlugin::Create({}), ComError);
    EXPECT_EQ(IAutoCadPlugin::Create(host.document()), nullptr);
    EXPECT_FALSE(IAutoCadPlugin::IsRunning());

    auto plugin = IAutoCadPlugin::Create(host.application());
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(IAutoCadPlugin::Create(host.application()), nullptr);
    EXPECT_TRUE(IAutoCadPlugin::IsRunning());
    plugin.reset();
    EXPECT_FALSE(IAutoCadPlugin::IsRunning());
}

TEST_F(AutoCadPluginTest, OpensADrawingWhenTheHostHasNone)
{
    standin::Host emptyHost(R"({"Drawing": null})"_json);
    const auto plugin = IAutoCadPlugin::Create(emptyHost.application());
    EXPECT_TRUE(plugin->GetCurrentDocument());
    EXPECT_TRUE(plugin->GetCurrentDocument());
    EXPECT_EQ(emptyHost.state()["Documents"].size(), 1U);
}

TEST_F(AutoCadPluginTest, AReplaceEndsInTheDrawingOfThePickedPartWhicheverIsActiveThen)
{
    catalogue.configure(R"({"creationOptions": {"FileName": "Part"}})"_json);
    const auto plugin = IAutoCadPlugin::Create(host.application());
    host.pick(R"({"point": [5, 6, 0]})"_json);
    host.pick(R"({"angle": 1})"_json);
    catalogue.deliver(partOf("(FIGURE)"));
    host.pick(R"({"entity": 0})"_json);
    ASSERT_EQ(plugin->Replace(), S_OK);

    // The user turns to another drawing before the catalogue delivers.
    const IAcadDocumentsPtr documents = plugin->GetAutoCadHandle().GetDocuments();
    documents.Add();
    catalogue.deliver(partOf(R"((FIGURE (MIDENT "bolt")))"));
    EXPECT_EQ(host.drawing()["ModelSpace"], nlohmann::json::array());

    documents.Item(0).Activate();
    const nlohmann::json replaced = host.drawing()["ModelSpace"];
    ASSERT_EQ(replaced.size(), 1U);
    EXPECT_EQ(replaced[0]["Name"], "Part_2");
    EXPECT_EQ(replaced[0]["InsertionPoint"], R"([5, 6, 0])"_json);
    EXPECT_EQ(replaced[0]["Attributes"][0]["TextString"], "bolt");
}

TEST_F(AutoCadPluginTest, WithoutAUiManagerPicksFailAndMessagesAreDropped)
{
    const auto plugin = IAutoCadPlugin::Create(host.application());
    UIManager::Teardown();

    Point3d point;
    EXPECT_EQ(plugin->SelectPoint3D("Where?", point.x, point.y, point.z), E_FAIL);
    EXPECT_EQ(plugin->AbortCommand(), E_FAIL);
    EXPECT_EQ(plugin->DisplayCommandWindowMessage("Hello"), S_OK);
    EXPECT_EQ(plugin->CallBack(101), S_OK);
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(AutoCadPluginTest, ProxiesThatTheCatalogueKeepsDoNothingAfterTheShutDown)
{
    auto plugin = IAutoCadPlugin::Create(host.application());
    const auto application = AppProxy::Instance();
    const auto measuring = MeasureProxy::Instance();
    EXPECT_FALSE(application->IsMechanical());
    plugin.reset();

    host.startLog();
    EXPECT_EQ(application->Replace(), 1);
    EXPECT_EQ(application->ConvertFile("NATIVE", "in", "out", true), 0);
    EXPECT_TRUE(application->IsMechanical());
    EXPECT_EQ(application->showWindowMessage("Hello"), kStatusOk);
    EXPECT_EQ(measuring->measureAbort(), kStatusOk);
    EXPECT_TRUE(host.loggedCalls().empty());
}

} // namespace
} // namespace ovarin
