#include "plugin/conversion/LayerManager.h"

#include "libs/model/options/mDocumentCreationOptionsC.h"
#include "tests/plugin/PluginFixture.h"
#include "tests/support/Trees.h"

#include <climits>
#include <iomanip>
#include <sstream>

namespace ovarin {
namespace {

class LayerManagerTest : public test::PluginFixture {
protected:
    void initialize(const std::vector<std::pair<std::string, std::string>>& settings = {})
    {
        std::ostringstream text;
        for (const auto& [key, value] : settings)
            text << "(CREAOPTSET (KEY " << std::quoted(key) << ") (VAL " << std::quoted(value) << "))";
        const auto options = test::tree<mDocumentCreationOptionsC>("(CREAOPTS (CREAOPTSETS " + text.str() + "))");
        ASSERT_EQ(layers.Initialize(document(), options), S_OK);
    }

    const LayerConfiguration& configuration(int type, int width, int cosmetic = 0)
    {
        const LayerConfiguration* found = nullptr;
        EXPECT_EQ(layers.GetLayerConfiguration(type, width, cosmetic, true, found), S_OK);
        return *found;
    }

    LayerManager layers;
};

TEST_F(LayerManagerTest, EachKindOfLineHasItsLayer)
{
    const struct {
        int type;
        std::vector<int> widths;
        int cosmetic;
        const char* layer;
    } rows[] = {
        {0, {1, 2, 3}, 0, "ZRK_SOLID"},
        {1, {1, 3}, 0, "ZRK_HIDDEN"},
        {2, {1, 3}, 0, "ZRK_CENTER"},
        {4, {1, 3}, 0, "ZRK_THIN"},
        {0, {1, 2, 3}, 1, "ZRK_THREAD"},
        {1, {1, 3}, 1, "ZRK_THREAD_HIDDEN"},
        {2, {1, 3}, 1, "ZRK_THREAD"},
        {4, {1, 3}, 1, "ZRK_THREAD"},
        {0, {0, 4}, 0, "0"},
        {1, {2}, 0, "0"},
        {3, {1}, 0, "0"},
        {INT_MAX, {INT_MAX}, INT_MAX, "0"},
    };
    initialize();
    for (const auto& row : rows) {
        for (const int width : row.widths) {
            EXPECT_EQ(configuration(row.type, width, row.cosmetic).layer, row.layer)
                << row.type << " " << width << " " << row.cosmetic;
        }
    }
}

TEST_F(LayerManagerTest, ColoursGoByExactNameOrNumber)
{
    const std::pair<const char*, int> rows[] = {{"ByLayer", 256}, {"Yellow", 2}, {"Green", 3}, {"Cyan", 4},
                                                {"Magenta", 6},   {"140", 140},  {"blue", 0},  {"ByBlock", 0}};
    for (const auto& [name, number] : rows) {
        acad::AcColor color = acad::acWhite;
        layers.GetLayerColorByName(name, color);
        EXPECT_EQ(color, number) << name;
    }
}

TEST_F(LayerManagerTest, OverridesAddUpForOneKeyAndEndWithTheImport)
{
    initialize({{"LineWeightSolidHeavy", "35"},
                {"LayerSolidHeavy", ""},
                {"Ovr_100_lineweight", "50"},
                {"Ovr_100_ linecolor", "Red"},
                {"Ovr_100_linetype", "Dashed"},
                {"Ovr_100_layer", "Elsewhere"},
                {"Ovr_201_linecolor", "Red"},
                {"Ovr_abc_linecolor", "Red"},
                {"Ovr_", "Red"}});
    const LayerConfiguration& category = configuration(0, 2);
    const LayerConfiguration& changed = configuration(0, 1);
    EXPECT_EQ(changed.base, &category);
    EXPECT_EQ(changed.layer, "ZRK_SOLID");
    EXPECT_EQ(changed.lineWeight, 50);
    EXPECT_EQ(changed.lineColor, acad::acRed);
    EXPECT_EQ(changed.lineType, "Dashed");
    EXPECT_EQ(category.lineWeight, 35);
    EXPECT_EQ(category.base, nullptr);
    EXPECT_EQ(configuration(1, 2).lineColor, acad::acWhite);

    initialize();
    EXPECT_EQ(configuration(0, 1).base, nullptr);
    EXPECT_EQ(configuration(0, 1).lineWeight, 30);
}

TEST_F(LayerManagerTest, TheHostIsAskedOnceForEachLayerOfEachImport)
{
    initialize();
    configuration(0, 1);
    const std::size_t calls = host().callCount();
    configuration(0, 3);
    EXPECT_EQ(host().callCount(), calls);

    layers.Deinitialize();
    startHost(nlohmann::json::object());
    initialize();
    configuration(0, 1);
    EXPECT_EQ(host().drawing()["Layers"][1]["Name"], "ZRK_SOLID");
}

TEST_F(LayerManagerTest, ALayerThatCannotBeHadGivesTheFallbackAndIsTriedAgain)
{
    initialize();
    mzComStringC name;
    EXPECT_EQ(layers.GetLayerName(12, 0, 0, false, name), S_FALSE);
    EXPECT_EQ(name, "0");

    host().failMember("Layers.Add", 1);
    name = {};
    EXPECT_EQ(layers.GetLayerName(12, 0, 0, true, name), S_FALSE);
    EXPECT_EQ(name, "0");
    EXPECT_EQ(layers.GetLayerName(12, 0, 0, true, name), S_OK);
    EXPECT_EQ(name, "ZRK_HATCH");
}

} // namespace
} // namespace ovarin
