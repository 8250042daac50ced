#include "plugin/support/AutoCadUtilities.h"

#include "libs/platform/Text.h"
#include "standins/runtime/RuntimeAccess.h"
#include "tests/plugin/PluginFixture.h"
#include "tests/support/Scratch.h"

#include <gmock/gmock.h>

namespace ovarin {
namespace {

using nlohmann::json;
using test::raisedBy;
using testing::ElementsAre;

class AutoCadUtilitiesTest : public test::PluginFixture {
protected:
    void startWithBlocks(const std::vector<std::string>& names)
    {
        json setUp;
        setUp["Drawing"]["Blocks"] = json::array();
        for (const std::string& name : names)
            setUp["Drawing"]["Blocks"].push_back({{"Name", name}});
        startHost(setUp);
    }

    /// Entity 0 spans (101, 52) to (111, 56) from its insertion point (100, 50). Entity 1 has no extent.
    void startWithPlacedParts()
    {
        startHost(R"({"Drawing": {
            "Blocks": [
                {"Name": "Empty"},
                {"Name": "Plate", "Entities": [
                    {"ObjectName": "AcDbLine", "StartPoint": [1, 2, 0], "EndPoint": [11, 6, 0]}]},
                {"Name": "Label", "Entities": [
                    {"ObjectName": "AcDbAttributeDefinition", "TagString": "SIZE", "TextString": "M6"},
                    {"ObjectName": "AcDbPoint", "Coordinates": [0, 0, 0]},
                    {"ObjectName": "AcDbAttributeDefinition", "TagString": "GRADE", "TextString": "8.8"},
                    {"ObjectName": "AcDbAttributeDefinition", "TagString": "GRADE", "TextString": "10.9"}]}],
            "ModelSpace": [
                {"ObjectName": "AcDbBlockReference", "Name": "Plate", "InsertionPoint": [100, 50, 0]},
                {"ObjectName": "AcDbBlockReference", "Name": "Empty", "InsertionPoint": [7, 8, 9]},
                {"ObjectName": "AcDbBlockReference", "Name": "Label"},
                {"ObjectName": "AcDbPoint", "Coordinates": [0, 0, 0]}]}})"_json);
    }

    IAcadBlockPtr blockOf(int index)
    {
        IAcadBlockPtr block;
        EXPECT_EQ(AutoCadUtilities::GetBlockFromBlockReference(document(), entity(index), block), S_OK);
        return block;
    }

    IAcadSelectionSetPtr selectionOf(int index)
    {
        IAcadSelectionSetPtr selection;
        EXPECT_EQ(AutoCadUtilities::GetSelectionSet(document(), "Mine", true, selection), S_OK);
        EXPECT_EQ(AutoCadUtilities::AddBlockToSelection(document(), entity(index), selection), S_OK);
        return selection;
    }
};

TEST_F(AutoCadUtilitiesTest, ABlockNameCountsOnFromTheNamesThatContainIt)
{
    struct Case {
        std::vector<std::string> blocks;
        const char16_t* wish;
        const char* name;
    };
    const Case cases[] = {
        {{}, u"M6 x 20-Ä2", "M6_x_20__2_1"},
        {{"M6_7", "M6_1", "Nut_9"}, u"M6", "M6_8"},
        {{"M6", "M6_A", "M6_0", "M6_", "M6_3x"}, u"M6", "M6_1"},
        {{"Old_M6_left_4"}, u"M6", "M6_5"},
        {{"123"}, u"12", "12_124"},
        {{"A_2", "B_5"}, u"", "_6"},
        {{"m6_1", "m6_2", "m6_4"}, u"M6", "M6_3"},
        {{"M6_99999999999999999999", "M6_2147483648"}, u"M6", "M6_2147483649"},
    };
    for (const Case& c : cases) {
        startWithBlocks(c.blocks);
        EXPECT_EQ(AutoCadUtilities::GetUniqueBlockName(document().GetBlocks(), c.wish), c.name);
    }
}

TEST_F(AutoCadUtilitiesTest, AnUnreadableBlockDoesNotEndTheSearchForAFreeName)
{
    for (const char* member : {"Blocks.Item", "Block.Name"}) {
        // First the model space is unreadable, then the very block whose name must be avoided.
        for (const std::size_t occurrence : {1U, 4U}) {
            startWithBlocks({"Other", "M6", "M6_1"});
            host().failMember(member, occurrence);
            EXPECT_EQ(AutoCadUtilities::GetUniqueBlockName(document().GetBlocks(), "M6"), "M6_2") << member;
            EXPECT_EQ(host().faultsFired(), 1U);
        }
    }
}

TEST_F(AutoCadUtilitiesTest, FindsTheBlockOfAReference)
{
    startWithPlacedParts();
    host().failMember("Blocks.Item", 1);
    IAcadBlockPtr block = blockOf(0);
    EXPECT_EQ(block.GetName(), "Plate");

    for (const char* member : {"Blocks.Item", "Document.Blocks"}) {
        host().failMember(member);
        EXPECT_EQ(AutoCadUtilities::GetBlockFromBlockReference(document(), entity(1), block), E_FAIL) << member;
        EXPECT_EQ(block.GetName(), "Plate");
    }
    EXPECT_FALSE(BlockReferencePtrFromDispatch(host().entity(3)));
}

TEST_F(AutoCadUtilitiesTest, BoundsAreRelativeToTheInsertionPoint)
{
    startWithPlacedParts();
    vectorC3d centre;
    vectorC3d lower;
    vectorC3d upper;
    EXPECT_EQ(AutoCadUtilities::GetBlockCenter(entity(0), centre), S_OK);
    EXPECT_EQ(AutoCadUtilities::GetBlockExtends(entity(0), lower, upper), S_OK);
    EXPECT_THAT((std::array{centre, lower, upper}), ElementsAre(vectorC3d{6, 4}, vectorC3d{1, 2}, vectorC3d{11, 6}));

    double x = 0;
    double y = 0;
    EXPECT_EQ(AutoCadUtilities::RetrieveAttributeLocation(entity(0), 2, x, y), S_OK);
    EXPECT_EQ(std::pair(x, y), std::pair(6.0, 6.0));

    EXPECT_EQ(AutoCadUtilities::GetBlockBounds(entity(1), centre, lower, upper), S_OK);
    EXPECT_THAT((std::array{centre, lower, upper}), testing::Each(vectorC3d{7, 8, 9}));
}

TEST_F(AutoCadUtilitiesTest, FindsAttributeDefinitionsAmongOtherEntities)
{
    startWithPlacedParts();
    const IAcadBlockPtr block = blockOf(2);

    pageMemC<IAcadAttributePtr> all(1);
    EXPECT_EQ(AutoCadUtilities::GetBlockAttributes(block, all), S_OK);
    ASSERT_EQ(all.count(), 4);
    EXPECT_EQ(all[1].GetTagString(), "SIZE");
    EXPECT_EQ(all[3].GetTextString(), "10.9");

    IAcadAttributePtr found;
    EXPECT_EQ(AutoCadUtilities::GetBlockAttribute(block, "GRADE", found), S_OK);
    EXPECT_EQ(found.GetTextString(), "8.8");
    EXPECT_EQ(AutoCadUtilities::GetBlockAttribute(block, "Grade", found), E_NOINTERFACE);
    EXPECT_FALSE(found);
    EXPECT_EQ(AutoCadUtilities::GetBlockAttribute(block, "Grade", found, mzCase::Insensitive), S_OK);
    EXPECT_EQ(found.GetTextString(), "8.8");

    host().failMember("ObjectName", 2, E_UNEXPECTED);
    EXPECT_EQ(raisedBy([&] { AutoCadUtilities::GetBlockAttributes(block, all); }), E_UNEXPECTED);
}

TEST_F(AutoCadUtilitiesTest, ReadsThePartIdentifierWholeOrInPieces)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> attributes;
        HRESULT result;
        const char* identifier;
    };
    const Case cases[] = {
        {{}, S_FALSE, ""},
        {{{"SIZE", "M6"}, {"TROVE", "x"}}, S_FALSE, ""},
        {{{"TROV_1", "def"}, {"SIZE", "M6"}, {"TROV_0", "abc"}}, S_OK, "abcdef"},
        {{{"TROV_1", "def"}}, S_OK, ""},
        {{{"TROV_0", "abc"}, {"TROV", "whole"}, {"TROV_1", "def"}}, S_OK, "whole"},
    };
    mzComStringC identifier;
    for (const Case& c : cases) {
        json setUp = R"({"Drawing": {
            "Blocks": [{"Name": "Part"}],
            "ModelSpace": [{"ObjectName": "AcDbBlockReference", "Name": "Part", "Attributes": []}]}})"_json;
        for (const auto& [tag, text] : c.attributes) {
            setUp["Drawing"]["ModelSpace"][0]["Attributes"].push_back(
                {{"ObjectName", "AcDbAttribute"}, {"TagString", tag}, {"TextString", text}});
        }
        startHost(setUp);
        identifier = "stale";
        EXPECT_EQ(AutoCadUtilities::GetBlockMIdent(entity(0), identifier), c.result) << setUp;
        EXPECT_EQ(identifier, c.identifier);
    }

    host().failMember("GetAttributes");
    EXPECT_EQ(AutoCadUtilities::GetBlockMIdent(entity(0), identifier), E_FAIL);
    EXPECT_EQ(identifier, "");
}

TEST_F(AutoCadUtilitiesTest, ReadsTheUnitSystem)
{
    int measurement = -1;
    EXPECT_EQ(AutoCadUtilities::GetAcadDocumentMeasurement(document(), measurement), S_OK);
    EXPECT_EQ(measurement, 1);

    host().failMember("GetVariable", 0, E_UNEXPECTED);
    EXPECT_EQ(AutoCadUtilities::GetAcadDocumentMeasurement(document(), measurement), E_FAIL);
    EXPECT_EQ(measurement, 0);
}

TEST_F(AutoCadUtilitiesTest, SendsCommandsAndReportsARefusal)
{
    EXPECT_EQ(AutoCadUtilities::RegenerateDocument(document()), S_OK);
    EXPECT_EQ(AutoCadUtilities::HideDocument(document()), S_OK);
    EXPECT_EQ(AutoCadUtilities::AbortCommand(document()), S_OK);
    EXPECT_THAT(host().commands(), ElementsAre("_regen ", "_am2dhide ", "\x1B"));

    host().failMember("SendCommand", 0, E_UNEXPECTED);
    EXPECT_EQ(AutoCadUtilities::RegenerateDocument(document()), E_FAIL);
    EXPECT_EQ(AutoCadUtilities::HideDocument(document()), E_FAIL);
    EXPECT_EQ(AutoCadUtilities::AbortCommand(document()), S_OK);
    EXPECT_EQ(AutoCadUtilities::AbortCommand({}), S_OK);
}

TEST_F(AutoCadUtilitiesTest, AnEmptyDocumentRaisesAndIsTraced)
{
    const standin::LogCapture log("korvida.codetrack", 5000);
    EXPECT_EQ(raisedBy([] { AutoCadUtilities::RegenerateDocument({}); }), E_POINTER);
    EXPECT_THAT(log.texts(), testing::Contains("Exception in RegenerateDocument(pDocument)"));
}

TEST_F(AutoCadUtilitiesTest, ASelectionSetIsMadeOnceAndKeepsItsItems)
{
    startWithPlacedParts();
    IAcadSelectionSetPtr set = selectionOf(0);
    EXPECT_EQ(AutoCadUtilities::GetSelectionSet(document(), "Mine", true, set), S_OK);
    EXPECT_EQ(set.GetCount(), 1);

    EXPECT_EQ(AutoCadUtilities::GetSelectionSet(document(), "Other", false, set), E_FAIL);
    EXPECT_FALSE(set);
    EXPECT_EQ(AutoCadUtilities::GetSelectionSet(document(), "", true, set), E_INVALIDARG);
    EXPECT_EQ(AutoCadUtilities::GetSelectionSet({}, "Mine", true, set), E_INVALIDARG);
    EXPECT_EQ(host().state()["SelectionSets"], R"([{"Name": "Mine", "Count": 1}])"_json);
}

TEST_F(AutoCadUtilitiesTest, TheBitmapHasItsOwnBackgroundAndTheUsersComesBack)
{
    startWithPlacedParts();
    const IAcadSelectionSetPtr selection = selectionOf(0);
    const json usersColor = host().state()["BackgroundColor"];
    const std::filesystem::path file = test::scratchFolder() / "DIN 4.1.bmp";
    const auto write = [&] {
        return AutoCadUtilities::CreateBitmapFile(document(), selection, mzComPathC(platform::fromPath(file)),
                                                  0x123456);
    };

    host().startLog();
    EXPECT_EQ(write(), S_OK);
    EXPECT_TRUE(std::filesystem::exists(file));
    const json log = host().log();
    EXPECT_EQ(log[log.size() - 3]["Arguments"], json::array({0x123456}));
    EXPECT_EQ(log[log.size() - 2]["Arguments"][1], "bmp");
    EXPECT_EQ(host().state()["BackgroundColor"], usersColor);

    host().failMember("Export", 1, E_ACCESSDENIED);
    EXPECT_EQ(write(), E_ACCESSDENIED);
    EXPECT_EQ(host().state()["BackgroundColor"], usersColor);
}

} // namespace
} // namespace ovarin
