// Drives a managed deliverable's core as its assembly does. On Windows this is the only test of most exports, since
// no .NET runs under Wine.

#include "libs/platform/Library.h"
#include "libs/platform/Text.h"
#include "plugin/entry/flat/Exports.h"
#include "standins/catalogue/Catalogue.h"
#include "standins/host/Host.h"
#include "standins/runtime/RuntimeAccess.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

/// The export of that name, with the type that the header gives it.
#define EXPORTED(name) exported<decltype(name)>(#name)

namespace ovarin {
namespace {

using nlohmann::json;
using platform::toUtf8;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int32_t kInsertKey = 70001;
constexpr std::int32_t kLockedKey = -2;

std::vector<std::string> received;

void receiveText(const char16_t* text)
{
    received.push_back(toUtf8(text));
}

void receiveCommand(const OvarinCommand* command)
{
    std::string line = std::to_string(command->key) + "|" + std::to_string(command->separator);
    for (const char16_t* text : {command->displayText, command->displayShortText, command->helpText, command->smallIcon,
                                 command->largeIcon, command->callback, command->parent})
        line += "|" + toUtf8(text);
    received.push_back(line);
}

json catalogueSettings()
{
    return R"({"menu": {
        "MenuName": "Teile für 部品", "MenuSmallIcon": "menu-s", "MenuLargeIcon": "menu-l",
        "items": [
            {"Key": 70001, "Callback": "GaldrixMgr2d", "DisplayText": "Long", "DisplayShortText": "Short",
             "HelpText": "Help", "SmallIcon": "s", "LargeIcon": "l", "Parent": "Group", "Separator": true},
            {"Key": 3, "environments": ["toolbar"]},
            {"Key": -2, "enabled": false}
        ]
    }})"_json;
}

class FlatExportsTest : public testing::Test {
protected:
    void TearDown() override
    {
        EXPORTED(ovarinDelete)();
        EXPECT_EQ(host.liveObjects(), 0U);
        EXPECT_THAT(catalogue.liveObjects(), IsEmpty());
        received.clear();
    }

    template <class Function>
    Function& exported(const char* name) const
    {
        Function* function = core.find<Function>(name);
        if (!function)
            throw std::runtime_error(std::string("no export ") + name);
        return *function;
    }

    HRESULT create() { return EXPORTED(ovarinCreate)(host.application().get()); }

    standin::Host host;
    standin::Catalogue catalogue{catalogueSettings()};
    platform::Library core{platform::fromUtf8(OVARIN_CORE)};
};

TEST_F(FlatExportsTest, IsNoComServerAndRegistersBothTranslationSets)
{
    for (const char* name : {"DllGetClassObject", "DllCanUnloadNow", "DllRegisterServer", "DllUnregisterServer"})
        EXPECT_EQ(core.find(name), nullptr) << name;

    const standin::LogCapture engine(standin::kEngineChannel, 0);
    ASSERT_EQ(create(), S_OK);
    EXPECT_THAT(engine.texts(), Contains("registerResource").Times(2));
    EXPECT_THAT(engine.texts(), Contains("registerTranslator ovarinlib2010"));
    EXPECT_THAT(engine.texts(), Contains("registerTranslator ovarin2010_" + std::to_string(8 * sizeof(void*))));
}

TEST_F(FlatExportsTest, CreateTellsARefusalFromAFailure)
{
    EXPECT_EQ(EXPORTED(ovarinCreate)(nullptr), E_POINTER);
    EXPECT_EQ(EXPORTED(ovarinCreate)(host.document().get()), S_FALSE);

    host.failMember("HWND", 1, E_OUTOFMEMORY);
    EXPECT_EQ(create(), E_OUTOFMEMORY);
    EXPECT_EQ(create(), S_OK);
    EXPECT_EQ(create(), S_FALSE);
    EXPECT_EQ(EXPORTED(ovarinCanExecuteCommand)(kInsertKey), S_OK);
}

TEST_F(FlatExportsTest, AnswersNoWhileThePluginDoesNotRun)
{
    ASSERT_EQ(create(), S_OK);
    EXPORTED(ovarinDelete)();

    EXPECT_EQ(EXPORTED(ovarinCanExecuteCommand)(kInsertKey), S_FALSE);
    EXPECT_EQ(EXPORTED(ovarinExecuteCommand)(kInsertKey), S_FALSE);
    EXPECT_EQ(EXPORTED(ovarinGetCommands)(receiveCommand), S_FALSE);
    EXPECT_EQ(EXPORTED(ovarinGetTitle)(receiveText), S_FALSE);
    EXPECT_EQ(EXPORTED(ovarinSetWorkspaceListener)(receiveText), S_FALSE);
    EXPECT_EQ(EXPORTED(ovarinSetEventHandlingState)(1), S_FALSE);
    EXPECT_THAT(received, IsEmpty());
}

TEST_F(FlatExportsTest, HandsOverTheMenuAndRunsItsCommands)
{
    ASSERT_EQ(create(), S_OK);

    EXPECT_EQ(EXPORTED(ovarinGetTitle)(receiveText), S_OK);
    EXPECT_EQ(EXPORTED(ovarinGetLargeIcon)(receiveText), S_OK);
    EXPECT_EQ(EXPORTED(ovarinGetSmallIcon)(receiveText), S_OK);
    EXPECT_EQ(EXPORTED(ovarinGetCommands)(receiveCommand), S_OK);
    EXPECT_THAT(received, ElementsAre("Teile für 部品", "menu-l", "menu-s",
                                      "70001|1|Long|Short|Help|s|l|GaldrixMgr2d|Group", "-2|0|||||||"));

    EXPECT_EQ(EXPORTED(ovarinCanExecuteCommand)(kLockedKey), S_FALSE);
    EXPECT_EQ(EXPORTED(ovarinExecuteCommand)(kInsertKey), S_OK);
    EXPECT_EQ(catalogue.report()["requests"].back(), "activate META2DV2");
}

TEST_F(FlatExportsTest, ReadsTheTwoOptions)
{
    ASSERT_EQ(create(), S_OK);
    EXPECT_EQ(EXPORTED(ovarinDoDisplayRibbon)(), S_OK);
    EXPECT_EQ(EXPORTED(ovarinDoDisplayAppMenu)(), S_FALSE);

    catalogue.configure(R"({"options": {"UI": {"DisplayRibbon": "0", "DisplayAppMenu": "1"}}})"_json);
    EXPECT_EQ(EXPORTED(ovarinDoDisplayRibbon)(), S_FALSE);
    EXPECT_EQ(EXPORTED(ovarinDoDisplayAppMenu)(), S_OK);
}

TEST_F(FlatExportsTest, TellsOneListenerOfEachNewWorkspace)
{
    ASSERT_EQ(create(), S_OK);
    EXPECT_EQ(EXPORTED(ovarinSetWorkspaceListener)(receiveText), S_OK);
    EXPECT_EQ(EXPORTED(ovarinSetWorkspaceListener)(receiveText), S_OK);
    host.setVariable("WSCURRENT", "heard");

    EXPECT_EQ(EXPORTED(ovarinSetEventHandlingState)(0), S_OK);
    host.setVariable("WSCURRENT", "disconnected");
    EXPECT_EQ(EXPORTED(ovarinSetEventHandlingState)(1), S_OK);
    host.setVariable("WSCURRENT", "heard again");

    EXPORTED(ovarinSetWorkspaceListener)(nullptr);
    host.setVariable("WSCURRENT", "removed");
    EXPECT_THAT(received, ElementsAre("heard", "heard again"));

    // A listener that is left must not keep the sink, and with it the host, after the shut-down.
    EXPORTED(ovarinSetWorkspaceListener)(receiveText);
}

TEST_F(FlatExportsTest, TracesOnlyWhileTheChannelIsOpen)
{
    EXPECT_EQ(EXPORTED(ovarinIsTracing)(), S_FALSE);

    const standin::LogCapture trace("korvida.codetrack", 5000);
    EXPECT_EQ(EXPORTED(ovarinIsTracing)(), S_OK);
    EXPORTED(ovarinTrace)(u"für");
    EXPECT_THAT(trace.texts(), ElementsAre("für"));
}

} // namespace
} // namespace ovarin
