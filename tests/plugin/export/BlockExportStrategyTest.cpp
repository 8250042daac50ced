#include "plugin/export/BlockExportStrategy.h"

#include "libs/platform/Guard.h"
#include "plugin/support/AutoCadUtilities.h"
#include "standins/host/core/Object.h"
#include "tests/plugin/UiFixture.h"
#include "tests/support/Scratch.h"
#include "tests/support/Trees.h"

#include <gmock/gmock.h>

#include <numbers>

namespace ovarin {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::DoubleNear;
using testing::Pointwise;

constexpr double kQuarterTurn = std::numbers::pi / 2;

/// Entity 0 is the block, turned by a quarter, whose unrotated centre is (4, 2) from its insertion point (100, 50).
json drawingWith(const std::string& blockName)
{
    json drawing = R"({
        "Blocks": [{"Entities": [
            {"ObjectName": "AcDbLine", "StartPoint": [0, 0, 0], "EndPoint": [8, 4, 0]}]}],
        "ModelSpace": [
            {"ObjectName": "AcDbBlockReference", "InsertionPoint": [100, 50, 0]},
            {"ObjectName": "AcDbLine", "StartPoint": [0, 0, 0], "EndPoint": [1, 1, 0]}]})"_json;
    drawing["Blocks"][0]["Name"] = blockName;
    drawing["ModelSpace"][0]["Name"] = blockName;
    drawing["ModelSpace"][0]["Rotation"] = kQuarterTurn;
    return drawing;
}

void expectPlacement(const json& reference, const std::vector<double>& point, double rotation)
{
    EXPECT_THAT(reference["InsertionPoint"].get<std::vector<double>>(), Pointwise(DoubleNear(1e-9), point));
    EXPECT_DOUBLE_EQ(reference["Rotation"].get<double>(), rotation);
}

class BlockExportStrategyTest : public test::UiFixture {
protected:
    BlockExportStrategyTest()
    {
        startHost({{"Drawing", drawingWith("VALVE")}});
        ui();
    }

    /// `prepare` runs right before the export itself.
    HRESULT runExport(
        const json& selection, const json& basePoint, const std::function<void()>& prepare = [] {})
    {
        host().clearPicks();
        host().pick({{"selection", selection}});
        host().pick(basePoint.is_null() ? json("cancel") : json{{"point", basePoint}});
        BlockExportStrategy strategy(application());
        strategy.Initialize(document());
        prepare();
        return strategy.Export();
    }

    static json exportedReference() { return json::parse(test::readFile("VALVE_Mod.dwg"))["ModelSpace"].at(0); }
    json usersReference() const { return host().drawing()["ModelSpace"][0]; }
    std::size_t checkins() { return catalogue().report()["checkins"].size(); }
    static bool nothingWritten() { return std::filesystem::is_empty(test::scratchFolder()); }
};

TEST_F(BlockExportStrategyTest, APickedBasePointBecomesTheOriginAndTheRotationStays)
{
    EXPECT_EQ(runExport({0}, {90, 55, 0}), S_OK);
    expectPlacement(exportedReference(), {10, -5, 0}, kQuarterTurn);
    expectPlacement(usersReference(), {100, 50, 0}, kQuarterTurn);
    EXPECT_EQ(checkins(), 1U);
}

TEST_F(BlockExportStrategyTest, WithoutABasePointTheUnrotatedCentreBecomesTheOrigin)
{
    EXPECT_EQ(runExport({0}, nullptr), S_OK);
    EXPECT_THAT(host().messages(), Contains("Basispunkt nicht gewählt. Nutze Blockmittelpunkt."));
    expectPlacement(exportedReference(), {-4, -2, 0}, 0);
    expectPlacement(usersReference(), {100, 50, 0}, kQuarterTurn);
}

TEST_F(BlockExportStrategyTest, OnlyTheFirstObjectCountsAndItMustBeABlock)
{
    EXPECT_EQ(runExport(json::array(), nullptr), S_OK);
    EXPECT_THAT(host().messages(), Contains("Nothing selected."));
    EXPECT_EQ(runExport({1, 0}, nullptr), E_FAIL);
    EXPECT_THAT(host().messages(), Contains("Nur die erste Selektion wird verarbeitet."));
    EXPECT_THAT(host().messages(), Contains("Es dürfen nur Blöcke selektiert werden. Abbruch."));
    EXPECT_TRUE(nothingWritten());
    EXPECT_EQ(checkins(), 0U);

    EXPECT_EQ(runExport({0, 1}, nullptr), S_OK);
    EXPECT_EQ(host().state()["SelectionSets"],
              R"([{"Name": "KORVIDA_SELECT", "Count": 2}, {"Name": "KORVIDA_TEMP_SET", "Count": 1}])"_json);
}

TEST_F(BlockExportStrategyTest, TheUserSelectsIntoASetOfItsOwnAndAnotherProgramsSetKeepsItsItems)
{
    IAcadSelectionSetPtr others;
    ASSERT_EQ(AutoCadUtilities::GetSelectionSet(document(), "OTHER", true, others), S_OK);
    ASSERT_EQ(AutoCadUtilities::AddBlockToSelection(document(), entity(0), others), S_OK);

    EXPECT_EQ(runExport({0, 1}, nullptr), S_OK);
    EXPECT_EQ(host().state()["SelectionSets"], R"([
        {"Name": "OTHER", "Count": 1}, {"Name": "KORVIDA_SELECT", "Count": 2}, {"Name": "KORVIDA_TEMP_SET", "Count": 1}
    ])"_json);
}

TEST_F(BlockExportStrategyTest, TheDefinitionsAttributesBecomeVariablesExceptTheCataloguesOwn)
{
    json drawing = drawingWith("VALVE");
    for (const char* tag : {"TROV", "MATERIAL", "IDNR", "NBSYN", "LINA", "TROV_0"}) {
        drawing["Blocks"][0]["Entities"].push_back(
            {{"ObjectName", "AcDbAttributeDefinition"}, {"TagString", tag}, {"TextString", std::string("of ") + tag}});
    }
    drawing["ModelSpace"][0]["Attributes"] =
        R"([{"ObjectName": "AcDbAttribute", "TagString": "MATERIAL", "TextString": "of the reference"}])"_json;
    startHost({{"Drawing", drawing}});

    ASSERT_EQ(runExport({0}, {0, 0, 0}), S_OK);
    const auto header = test::tree<pShellHeaderC>(test::readFile("AcadNativeCheckin.tr2"));
    EXPECT_EQ(test::print(header.getDocument().getVariables()), test::oneLine(R"((VARIABLES
        (VAR (VARNAME "IDNR") (VARTYPE "T"))
        (VAR (VARNAME "MATERIAL") (VARTYPE "T"))
        (VAR (VARNAME "TROV_0") (VARTYPE "T"))))"));
    EXPECT_EQ(test::print(header.getDocument().getCurVarSet()), test::oneLine(R"((CURVARSET
        (VAR (VARNAME "IDNR") (VARVALUE "VALVE"))
        (VAR (VARNAME "MATERIAL") (VARVALUE "of MATERIAL"))
        (VAR (VARNAME "TROV_0") (VARVALUE "of TROV_0"))))"));
}

TEST_F(BlockExportStrategyTest, ANameThatIsUnfitForAFileIsRefusedBeforeAnythingMoves)
{
    for (const char* name : {"../VALVE", "..\\VALVE", "C:VALVE", "*U1", "a?", "\"a\"", "<a", "a>", "xref|a", "a\nb"}) {
        SCOPED_TRACE(name);
        // The host refuses to give such a name, but a drawing file can bring it along.
        standin::cad::Object::behind(Variant(host().entity(0).get()))->properties["Name"] = name;
        host().startLog();
        EXPECT_EQ(runExport({0}, nullptr), E_FAIL);
        EXPECT_EQ(host().loggedCalls().back(), "BlockReference.EffectiveName");
        EXPECT_TRUE(nothingWritten());
    }
}

TEST_F(BlockExportStrategyTest, AFailedSaveChecksNothingIn)
{
    std::filesystem::create_directory(test::scratchFolder() / "AcadNativeCheckin.tr2");
    EXPECT_EQ(runExport({0}, nullptr), E_FAIL);
    EXPECT_THAT(catalogue().calls().log(), testing::Not(Contains(testing::HasSubstr("NativeCheckin"))));
}

TEST_F(BlockExportStrategyTest, ACheckinThatFailsOrIsRefusedIsAFailure)
{
    catalogue().configure(R"({"answers": {"XchgService.NativeCheckin": false}})"_json);
    EXPECT_EQ(runExport({0}, nullptr), E_FAIL);
    catalogue().calls().failNamed("XchgService.NativeCheckin");
    EXPECT_EQ(runExport({0}, nullptr), E_FAIL);
}

TEST_F(BlockExportStrategyTest, WhicheverHostCallFailsTheUserFindsBlockAndViewAsTheyWere)
{
    const json usersColor = host().state()["BackgroundColor"];
    std::size_t call = 0;
    do {
        SCOPED_TRACE("failing call " + std::to_string(++call));
        startHost({{"Drawing", drawingWith("VALVE")}});
        const std::size_t checkinsBefore = checkins();

        const HRESULT result = guarded(E_FAIL, [&] { return runExport({0}, nullptr, [&] { host().failCall(call); }); });

        expectPlacement(usersReference(), {100, 50, 0}, kQuarterTurn);
        EXPECT_EQ(host().state()["Zooms"], 0);
        EXPECT_EQ(host().state()["BackgroundColor"], usersColor);
        EXPECT_EQ(host().liveObjects(), 0U);
        EXPECT_EQ(checkins() - checkinsBefore, result == S_OK ? 1U : 0U);
        if (result == S_OK)
            expectPlacement(exportedReference(), {-4, -2, 0}, 0);
    } while (host().faultsFired() > 0);
    EXPECT_GT(call, 40U);
}

} // namespace
} // namespace ovarin
