#include "plugin/support/PluginConfiguration.h"

#include "libs/host/mechanical/Bom.h"
#include "libs/host/mechanical/Structure.h"
#include "libs/model/options/mDocumentCreationOptionsC.h"
#include "libs/platform/Text.h"
#include "plugin/support/AutoCadUtilities.h"
#include "standins/host/core/Members.h"
#include "standins/host/core/World.h"
#include "standins/runtime/RuntimeAccess.h"
#include "tests/plugin/PluginFixture.h"
#include "tests/support/Scratch.h"
#include "tests/support/Trees.h"

#include <gmock/gmock.h>

namespace ovarin {
namespace {

using Configuration = PluginConfiguration;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

mDocumentCreationOptionsC optionsWith(const std::string& key, const std::string& value)
{
    return test::tree<mDocumentCreationOptionsC>("(CREAOPTS (CREAOPTSETS (CREAOPTSET (KEY \"" + key + "\") (VAL \"" +
                                                 value + "\"))))");
}

class PluginConfigurationTest : public test::PluginFixture {
protected:
    /// Has the host hand out, as `Service`, an object that has nothing but the member by which `Actual` is known.
    template <class Service, class Actual = Service>
    void offer()
    {
        namespace cad = standin::cad;
        static const cad::ObjectClass type{"Service", {cad::link(platform::toUtf8(Actual::recognition().member))}};
        cad::World& world = host().world();
        world.interfaceObjects[platform::toUtf8(Service::kProgramId)] =
            &world.create(type, nullptr, nlohmann::json::object());
    }

    void startMechanical(const char* caption = "AutoCAD Mechanical 2010")
    {
        startHost({{"Caption", caption}});
        offer<IAcadmApplicationPtr>();
        offer<IMcadSymbolBBMgrPtr>();
    }
};

TEST_F(PluginConfigurationTest, EachFlagFollowsItsOwnOption)
{
    struct Flag {
        bool (*read)();
        const char* section;
        const char* key;
        bool byDefault;
    };
    const Flag flags[] = {
        {Configuration::DoDisplayMenu, "UI", "DisplayMenu", false},
        {Configuration::DoDisplayToolbar, "UI", "DisplayToolbar", false},
        {Configuration::DoDisplayRibbon, "UI", "DisplayRibbon", true},
        {Configuration::DoDisplayAppMenu, "UI", "DisplayAppMenu", false},
        {Configuration::DoAdjustCenterlines, "INTERFACE", "AdjustCenterlines", false},
        {Configuration::DoAllowCutouts, "INTERFACE", "AllowCutouts", false},
        {Configuration::DoRegenerate, "INTERFACE", "Regenerate", true},
    };
    const std::pair<nlohmann::json, bool> values[] = {{"2", true}, {"0", false}, {1, true}, {"", false}, {"on", false}};
    for (const Flag& flag : flags) {
        EXPECT_EQ(flag.read(), flag.byDefault) << flag.key;
        for (const auto& [value, isOn] : values) {
            setOption(flag.section, flag.key, value);
            EXPECT_EQ(flag.read(), isOn) << flag.key << " = " << value;
        }
    }
}

TEST_F(PluginConfigurationTest, ReadsUnitsAndThePoolAndFallsBackWhenTheCatalogueFails)
{
    setOption("INTERFACE", "Units", "3");
    setOption("INTERFACE", "NativeCheckoutPool", "$TEMP/pool");
    EXPECT_EQ(Configuration::GetUnits(), 3);
    const auto pool = [] { return platform::toPath(Configuration::GetNativeCheckoutPool().toString().toU16String()); };
    EXPECT_EQ(pool(), test::scratchFolder() / "pool");

    catalogue().calls().failNamed("Config.GetGlobalOption");
    EXPECT_EQ(Configuration::GetUnits(), -1);
    EXPECT_EQ(pool(), test::scratchFolder());
}

TEST_F(PluginConfigurationTest, TheBlockPasswordIsNeverTraced)
{
    setOption("INTERFACE", "BlockPassword", "sesame");
    const standin::LogCapture log("korvida.codetrack", 0);
    EXPECT_EQ(Configuration::GetBlockPassword(), "sesame");
    EXPECT_THAT(log.texts(), Not(testing::IsEmpty()));
    EXPECT_THAT(log.texts(), Not(Contains(HasSubstr("sesame"))));
}

TEST_F(PluginConfigurationTest, MissingCreationOptionsHaveDefaultsAndStayMissing)
{
    const auto none = test::tree<mDocumentCreationOptionsC>("(CREAOPTS (CREAOPTSETS))");
    EXPECT_TRUE(Configuration::DoConnectionPoints(none));
    EXPECT_TRUE(Configuration::DoDimensions(none));
    EXPECT_FALSE(Configuration::DoAttributeDisplay(none));
    EXPECT_EQ(Configuration::GetAttributeTag(none), "Description");
    EXPECT_EQ(Configuration::GetAttributeLocation(none), 3);
    EXPECT_EQ(Configuration::GetAttributeRotation(none), 0);
    EXPECT_EQ(Configuration::GetAttributeHeight(none), 4);
    EXPECT_EQ(Configuration::GetFileName(none), "");
    EXPECT_EQ(test::print(none), "(CREAOPTS (CREAOPTSETS))");
}

TEST_F(PluginConfigurationTest, ReadsCreationOptions)
{
    EXPECT_FALSE(Configuration::DoConnectionPoints(optionsWith("ConnectionPoints", "0")));
    EXPECT_FALSE(Configuration::DoDimensions(optionsWith("Dimensions", "0")));
    EXPECT_TRUE(Configuration::DoAttributeDisplay(optionsWith("AttributeDisplay", "0")));
    EXPECT_EQ(Configuration::GetAttributeTag(optionsWith("AttributeTag", "Size")), "Size");
    EXPECT_EQ(Configuration::GetAttributeLocation(optionsWith("AttributeLocation", "7")), 7);
    EXPECT_EQ(Configuration::GetAttributeRotation(optionsWith("AttributeRotation", "-22.5")), -22.5);
    EXPECT_EQ(Configuration::GetFileName(optionsWith("FileName", "M6")), "M6");
    EXPECT_EQ(Configuration::GetMechComponentName(optionsWith("MechComponentName", "Bolt")), "Bolt");
    EXPECT_EQ(Configuration::GetMechViewName(optionsWith("MechViewName", "Top")), "Top");

    EXPECT_EQ(Configuration::GetAttributeHeight(optionsWith("AttributeHeight", "2.5")), 2.5);
    for (const char* unfit : {"0", "-2", "", "tall", "nan"})
        EXPECT_EQ(Configuration::GetAttributeHeight(optionsWith("AttributeHeight", unfit)), 4) << unfit;
}

TEST_F(PluginConfigurationTest, TheStructureModeNeedsTheOptionTheCaptionAndBothServices)
{
    startMechanical();
    EXPECT_FALSE(Configuration::DoMechanicalStructure(application()));
    setOption("INTERFACE", "MechanicalStructure", "1");
    EXPECT_TRUE(Configuration::DoMechanicalStructure(application()));
    AutoCadUtilities::HideDocument(document());
    EXPECT_THAT(host().commands(), testing::ElementsAre("_amshide "));

    for (const std::size_t service : {1, 2}) {
        host().failMember("GetInterfaceObject", service);
        EXPECT_FALSE(Configuration::DoMechanicalStructure(application())) << service;
    }
    host().failMember("Caption", 1);
    EXPECT_FALSE(Configuration::DoMechanicalStructure(application()));
    EXPECT_FALSE(Configuration::DoMechanicalStructure({}));

    startMechanical("AutoCAD - [mechanical.dwg]");
    host().startLog();
    EXPECT_FALSE(Configuration::DoMechanicalStructure(application()));
    EXPECT_THAT(host().loggedCalls(), testing::ElementsAre("Application.Caption"));
}

TEST_F(PluginConfigurationTest, BomRowsNeedTheOptionAndTheServiceAndNothingThatExcludesThem)
{
    const auto useBom = [&](const char* excluded) {
        return Configuration::DoUseBOM(application(), optionsWith("ExcludeFromBOM", excluded));
    };
    startMechanical();
    EXPECT_FALSE(useBom(""));
    setOption("INTERFACE", "UseBOM", "1");
    EXPECT_TRUE(useBom(""));
    EXPECT_FALSE(useBom("1"));

    setOption("INTERFACE", "MechanicalStructure", "1");
    EXPECT_FALSE(useBom(""));

    startHost(nlohmann::json::object());
    EXPECT_FALSE(useBom(""));
    offer<IMcadSymbolBBMgrPtr, IAcadmApplicationPtr>();
    EXPECT_FALSE(useBom("")) << "an object of another kind is not the service";
    offer<IMcadSymbolBBMgrPtr>();
    EXPECT_TRUE(useBom("")) << "the caption does not matter here";
}

} // namespace
} // namespace ovarin
