#include "libs/platform/Text.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ovarin {
namespace {

using test::HostFixture;

constexpr double kQuarterTurn = std::numbers::pi / 2;

/// A half disc of radius 2 around (10, 0), placed at (100, 0) and turned by a quarter.
const auto kPlacedPart = R"({"Drawing": {
    "Layers": [{"Name": "Thin"}],
    "Blocks": [{"Name": "Unused"}, {"Name": "Part", "Entities": [
        {"ObjectName": "AcDbArc", "Layer": "Thin", "Center": [10, 0, 0], "Radius": 2, "StartAngle": 0,
         "EndAngle": 3.141592653589793},
        {"ObjectName": "AcDbAttributeDefinition", "TagString": "ID", "InsertionPoint": [50, 0, 0], "Mode": 1}]}],
    "ModelSpace": [
        {"ObjectName": "AcDbBlockReference", "Name": "Part", "InsertionPoint": [100, 0, 0],
         "Rotation": 1.5707963267948966}]}})"_json;

mzComStringC scratchFile(const char* name)
{
    return platform::fromPath(test::scratchFolder() / name);
}

// An ASSERT leaves only this helper, so the caller goes on after a failed box. The z values are
// not compared.
void expectBox(const IAcadEntityPtr& entity, const Point3d& lowest, const Point3d& highest)
{
    Point3d low;
    Point3d high;
    ASSERT_EQ(entity.GetBoundingBox(low, high), S_OK);
    EXPECT_NEAR(low.x, lowest.x, 1e-9);
    EXPECT_NEAR(low.y, lowest.y, 1e-9);
    EXPECT_NEAR(high.x, highest.x, 1e-9);
    EXPECT_NEAR(high.y, highest.y, 1e-9);
}

TEST(HostDrawing, RefusesWhatTheRealHostRefusesAndStaysAsItWas)
{
    HostFixture cad(kPlacedPart);
    const nlohmann::json before = cad.host.drawing();
    const IAcadBlockPtr& space = cad.modelSpace;
    const IAcadBlockPtr part = cad.document.GetBlocks().Item(2);
    const auto normal = acad::acAttributeModeNormal;
    IAcadEntityPtr entity;
    IAcadAttributePtr attribute;
    IAcadBlockReferencePtr reference;
    IAcadDimensionPtr dimension;
    IAcadLayerPtr layer;
    IDispatchPtr object;
    // The calls run while this table is filled; the loop below only looks at their codes. Deleting
    // Part has to fail because the reference in the model space still uses it.
    const std::pair<const char*, HRESULT> cases[] = {
        {"point that is no number", space.AddLine({0, 0}, {NAN, 0}, entity)},
        {"infinite point", space.AddDimAligned({0, 0}, {1, 0}, {INFINITY, 0}, dimension)},
        {"radius 0", space.AddCircle({0, 0}, 0, entity)},
        {"radius that is no number", space.AddCircle({0, 0}, NAN, entity)},
        {"angle that is no number", space.AddArc({0, 0}, 1, 0, NAN, entity)},
        {"ratio above 1", space.AddEllipse({0, 0}, {1, 0}, 1.5, entity)},
        {"no major axis", space.AddEllipse({0, 0}, {0, 0}, 0.5, entity)},
        {"one vertex", space.AddLightWeightPolyline(std::array{1.0, 2.0}, entity)},
        {"negative height", space.AddText("a", {0, 0}, -1, entity)},
        {"tag with a blank", space.AddAttribute(1, normal, "", {0, 0}, "A B", "", attribute)},
        {"unknown block", space.InsertBlock({0, 0}, "Other", 1, 1, 1, 0, "", reference)},
        {"missing file", space.InsertBlock({0, 0}, scratchFile("none.dwg"), 1, 1, 1, 0, "", reference)},
        {"block within itself", part.InsertBlock({0, 0}, "Part", 1, 1, 1, 0, "", reference)},
        {"block in use", part.Delete()},
        {"unknown class", space.AddCustomObject("AcmPartRef", object)},
        {"layer name", cad.document.GetLayers().Add("a/b", layer)},
        {"unknown linetype", cad.document.GetLayers().Item(0).put_Linetype("DASHED")},
    };
    for (const auto& [name, code] : cases) {
        EXPECT_TRUE(FAILED(code)) << name;
    }
    // The Put forms throw where put_ returns a code. 31 lies between the valid lineweights 30 and
    // 35, and colour indexes end at 256.
    EXPECT_THROW(space.Item(0).PutLineweight(31), ComError);
    EXPECT_THROW(space.Item(0).PutColor(257), ComError);
    // Catches a call that failed but left something behind.
    EXPECT_EQ(cad.host.drawing(), before);

    entity = space.Item(0);
    EXPECT_EQ(entity.Delete(), S_OK);
    EXPECT_EQ(entity.Delete(), E_FAIL);
    EXPECT_EQ(part.Delete(), S_OK);
}

TEST(HostDrawing, RefusesASetUpWithAMisspeltKey)
{
    for (const char* setUp :
         {R"({"Drawings": {}})", R"({"Drawing": {"Layer": []}})",
          R"({"Drawing": {"ModelSpace": [{"ObjectName": "AcDb3dSolid", "Positon": [0, 0, 0]}]}})"}) {
        EXPECT_THROW(standin::Host(nlohmann::json::parse(setUp)), std::invalid_argument) << setUp;
    }
}

TEST(HostDrawing, AReferenceHasTheAttributesThatItsBlockHadWhenItWasInserted)
{
    HostFixture cad;
    IAcadBlockPtr block;
    IAcadBlockPtr again;
    IAcadBlockReferencePtr reference;
    IAcadAttributePtr definition;
    cad.document.GetBlocks().Add({0, 0}, "Bolt", block);
    // Block names ignore case, and adding an existing one hands back the same block.
    cad.document.GetBlocks().Add({0, 0}, "BOLT", again);
    EXPECT_TRUE(again == block);

    // Inserted before the block has an attribute, so it stays without one when the definition is
    // added below.
    cad.modelSpace.InsertBlock({0, 0}, "bolt", 1, 1, 1, 0, "", reference);
    block.AddAttribute(4, acad::acAttributeModeInvisible, "", {1, 2}, u"Länge", "20", definition);
    cad.modelSpace.InsertBlock({10, 20}, "Bolt", 1, 1, 1, 0, "", reference);
    // The attribute moves with its reference: defined at (1, 2), placed at (11, 22) by the
    // insertion at (10, 20), then shifted by 100 to (111, 22).
    reference.Move({0, 0}, {100, 0});

    const nlohmann::json placed = cad.host.drawing()["ModelSpace"];
    EXPECT_EQ(placed[0]["Attributes"].size(), 0U);
    EXPECT_EQ(placed[1]["Attributes"], R"([{"ObjectName": "AcDbAttribute", "Layer": "0", "TagString": "LÄNGE",
        "TextString": "20", "InsertionPoint": [111, 22, 0], "Height": 4, "Rotation": 0, "Invisible": true}])"_json);
}

TEST(HostDrawing, BoxesFollowCurvesAndPlacement)
{
    HostFixture cad(kPlacedPart);
    // The arc spans x 8 to 12 and y 0 to 2 in its block. A quarter turn makes that x -2 to 0 and y
    // 8 to 12, and the insertion adds 100 to x. The attribute definition at (50, 0) would land at
    // (100, 50), so the box leaves it out.
    expectBox(cad.modelSpace.Item(0), {98, 8}, {100, 12});

    IAcadEntityPtr entity;
    // Runs from 270 to 450 degrees, across the zero angle: the right half of the circle, whose
    // widest point, x 2, is at neither end.
    cad.modelSpace.AddArc({0, 0}, 2, 3 * kQuarterTurn, 5 * kQuarterTurn, entity);
    expectBox(entity, {0, -2}, {2, 2});
    // The major axis points up with length 10, so the ratio 0.5 gives 5 sideways: x runs from 1 -
    // 5 to 1 + 5, y from 2 - 10 to 2 + 10.
    cad.modelSpace.AddEllipse({1, 2}, {0, 10}, 0.5, entity);
    expectBox(entity, {-4, -8}, {6, 12});
    cad.modelSpace.AddLightWeightPolyline(std::array{0.0, 0.0, 3.0, -1.0, 1.0, 4.0}, entity);
    entity.Move({0, 0}, {10, 20});
    expectBox(entity, {10, 19}, {13, 24});

    IAcadBlockReferencePtr empty;
    Point3d corner;
    cad.modelSpace.InsertBlock({0, 0}, "Unused", 1, 1, 1, 0, "", empty);
    EXPECT_EQ(empty.GetBoundingBox(corner, corner), E_FAIL);
}

TEST(HostDrawing, AWrittenSelectionComesBackAsABlockNamedAfterItsFile)
{
    HostFixture source(kPlacedPart);
    const IAcadSelectionSetPtr set = source.document.GetSelectionSets().Add("Set");
    // The set is still empty here, which Wblock refuses.
    EXPECT_TRUE(FAILED(source.document.Wblock(scratchFile("Copy.dwg"), set)));
    ASSERT_EQ(set.AddItems(source.host.entity(0)), S_OK);
    ASSERT_EQ(source.document.Wblock(scratchFile("Copy.dwg"), set), S_OK);

    source.application.GetPreferences().GetDisplay().PutGraphicsWinModelBackgrndColor(0x030201);
    ASSERT_EQ(source.document.Export(scratchFile("Copy"), "bmp", set), S_OK);
    // A 54-byte header precedes the pixels, which are stored blue, green, red. The colour value
    // 0x030201 has blue in its highest used byte, so the pixel reads 3, 2, 1.
    EXPECT_EQ(test::readFile("Copy.bmp").substr(54, 3), "\3\2\1");

    HostFixture target;
    IAcadBlockReferencePtr reference;
    ASSERT_EQ(target.modelSpace.InsertBlock({1, 1}, scratchFile("Copy.dwg"), 1, 1, 1, 0, "", reference), S_OK);
    EXPECT_EQ(reference.GetName(), "Copy");
    expectBox(reference, {99, 9}, {101, 13});
    // These are Copy and the Part it refers to. Unused is not brought along, since nothing in the
    // selection needs it.
    EXPECT_EQ(target.host.drawing()["Blocks"].size(), 2U);
    EXPECT_EQ(target.host.drawing()["Layers"][1]["Name"], "Thin");

    const nlohmann::json before = target.host.drawing();
    // The layer is valid but the line has no points. The failed insertion must leave no trace, not
    // even the layer.
    test::writeFile("Half.dwg", R"({"Layers": [{"Name": "New"}], "ModelSpace": [{"ObjectName": "AcDbLine"}]})");
    EXPECT_TRUE(FAILED(target.modelSpace.InsertBlock({0, 0}, scratchFile("Half.dwg"), 1, 1, 1, 0, "", reference)));
    EXPECT_EQ(target.host.drawing(), before);
}

TEST(HostDrawing, ASavedDrawingStartsAnEqualHost)
{
    HostFixture cad(kPlacedPart);
    IAcadDimensionPtr dimension;
    cad.modelSpace.AddDimRotated({0, 0}, {0, 10}, {5, 5}, kQuarterTurn, dimension);
    dimension.PutExtLine1Linetype("BYLAYER");
    ASSERT_EQ(cad.document.SaveAs(scratchFile("Saved.dwg")), S_OK);
    const standin::Host reopened(nlohmann::json{{"Drawing", nlohmann::json::parse(test::readFile("Saved.dwg"))}});
    EXPECT_EQ(reopened.drawing(), cad.host.drawing());

    EXPECT_EQ(cad.document.Close(), S_OK);
    // Closing the document cuts off wrappers made earlier and leaves no active document until one
    // is added.
    EXPECT_THROW(cad.modelSpace.GetCount(), ComError);
    EXPECT_THROW(cad.application.GetActiveDocument(), ComError);
    const IAcadDocumentPtr fresh = cad.application.GetDocuments().Add();
    EXPECT_TRUE(fresh == cad.application.GetActiveDocument());
}

} // namespace
} // namespace ovarin
