#include "plugin/conversion/Converter.h"

#include "plugin/conversion/LayerManager.h"
#include "standins/scenario/Expectation.h"
#include "tests/plugin/PluginFixture.h"
#include "tests/support/Trees.h"

namespace ovarin {
namespace {

using nlohmann::json;

class ConverterTest : public test::PluginFixture {
protected:
    ConverterTest() { LayerManager::InitInstance({}); }
    // Runs before the destructor of the base, which counts the host objects still held. The layer
    // manager has to be gone by then, and so has the list made, which is destroyed in between.
    ~ConverterTest() override { LayerManager::Teardown(); }

    /// The model space of a new, empty drawing.
    IAcadBlockPtr newBlock()
    {
        // Emptied for each conversion, so that its size afterwards counts the entities of that
        // conversion alone.
        made.clear();
        const IAcadDocumentPtr drawing = application().GetDocuments().Add();
        drawing.Activate();
        // The layer manager works on one drawing at a time and has to be pointed at the new one
        // before anything is converted.
        layerManager().Initialize(drawing, {});
        return drawing.GetModelSpace();
    }

    HRESULT convertItems(const std::string& items)
    {
        const auto figure = test::tree<m2dFigureC>("(FIGURE (FIGURITEMS " + items + "))");
        return Converter::ConvertFigure2d(figure, newBlock(), made);
    }

    json entities() const { return host().drawing()["ModelSpace"]; }

    /// `expected` is written as in a scenario.
    void expectEntities(const std::string& expected) const
    {
        // Comparing the list of differences with an empty one makes a failure print each
        // difference. Properties that the expected text leaves out are not compared, so "[{}]"
        // asks for one entity of whatever kind.
        EXPECT_EQ(standin::differences(json::parse(expected), entities()), std::vector<std::string>());
    }

    EntityList made;
};

TEST_F(ConverterTest, Units)
{
    // With code -1 the measurement decides: a figure with both bases at 25.4 keeps its 10 under 0
    // and gets 254 under 1. Code 7 with the bases 1 and 4 gives 10 * 1 / 4 = 2.5. For 2 and
    // 2.00005 the plain ratio would give 9.99975, which the tolerance of 1e-9 rejects: bases this
    // close count as equal.
    const struct {
        double unitBase;
        double designUnitBase;
        int measurement;
        int code;
        double tenUnitsBecome;
    } rows[] = {
        {1, 1, 1, -1, 10},
        {0, 0, 0, -1, 10 / 25.4},
        {25.4, 25.4, 0, -1, 10},
        {25.4, 25.4, 1, -1, 254},
        {25.4, 1, 0, 0, 254},
        {1, 1, 0, 1, 1},
        {1, 1, 1, 2, 0.01},
        {1, 1, 1, 3, 10 / 25.4},
        // Any other code asks for the design unit over the unit, and for nothing when there is no such ratio.
        {1, 4, 1, 7, 2.5},
        {2, 2.00005, 1, 7, 10},
        {25.4, 0, 1, -2, 10},
        {0, 4, 1, 7, 10},
    };
    for (const auto& row : rows) {
        const std::string preferences = "(FIGUREPREFS (UNITBASE " + std::to_string(row.unitBase) +
                                        ") (DESIGNUNITBASE " + std::to_string(row.designUnitBase) + "))";
        const auto figure = test::tree<m2dFigureC>("(FIGURE " + preferences + " (FIGURITEMS (CIRCLE (RAD 10))))");
        Converter::ConvertUnits(figure.as<m2dDocumentC>(), row.measurement, row.code);
        // Read through the original figure, since the conversion changes the tree in place.
        EXPECT_NEAR(figure.getFigurItems().child<m2dCircleC>().getRadius(), row.tenUnitsBecome, 1e-9)
            << preferences << " " << row.measurement << " " << row.code;
    }
}

TEST_F(ConverterTest, Shapes)
{
    // Each row has to give one entity, even where its text holds several items: an empty curve, a
    // point and a bare number are passed over without an error. The arc ends at 7.853982, which is
    // 450 degrees, so that its end lies beyond its start at 270. An ellipse whose second radius is
    // larger gets it as its major axis, which keeps the ratio at 1 or below: 2 and 8 give 0.25.
    const std::pair<const char*, const char*> rows[] = {
        {"(LINE (POINT 1 2) (POINT 3 4))", R"([{"StartPoint": [1, 2, 0], "EndPoint": [3, 4, 0], "Layer": "0"}])"},
        // Clockwise from 90 to 270 degrees, which the host takes the other way round.
        {"(ARC (POINT 1 4) (POINT 3 2) (POINT 1 0))",
         R"([{"Center": [1, 2, 0], "Radius": 2, "StartAngle": 4.712389, "EndAngle": 7.853982}])"},
        // Its points on one line: its chord, not a circle round the origin.
        {"(ARC (POINT 1 1) (POINT 2 2) (POINT 4 4))",
         R"([{"ObjectName": "AcDbLine", "StartPoint": [1, 1, 0], "EndPoint": [4, 4, 0]}])"},
        {"(ELLIPSE (POINT 1 2) (RAD1 10) (RAD2 5) (ANGLE 90))",
         R"([{"Center": [1, 2, 0], "MajorAxis": [0, 10, 0], "RadiusRatio": 0.5}])"},
        {"(ELLIPSE (POINT 1 2) (RAD1 2) (RAD2 8) (ANGLE 0))", R"([{"MajorAxis": [0, 8, 0], "RadiusRatio": 0.25}])"},
        {"(ELLIPSE (RAD1 3) (RAD2 3))", R"([{"MajorAxis": [3, 0, 0], "RadiusRatio": 1}])"},
        {"(ICRV2D (POINT 0 0) (POINT 1 1) (POINT 2 0))", R"([{"Coordinates": [0, 0, 1, 1, 2, 0]}])"},
        {"(ICRV2D) (SPOINT (POINT 1 1)) 7 (CIRCLE (RAD 1))", R"([{"Radius": 1}])"},
        {R"((TEXT (TEXT "A\nB\n") (POINT 100 50) (TEXTRELPOS 1) (TEXTALIGN 1) (TEXTBW 10) (TEXTBH 3)))",
         R"([{"TextString": "A\\PB\\P", "InsertionPoint": [100, 50, 0], "Height": 3}])"},
        {R"((TEXT (TEXT "A") (POINT 100 50) (TEXTRELPOS 6) (TEXTALIGN 3) (TEXTBW 10) (TEXTBH 3)))",
         R"([{"InsertionPoint": [90, 60, 0]}])"},
        {R"((TEXT (TEXT "A") (POINT 100 50) (TEXTBW 10) (TEXTBH 3)))", R"([{"InsertionPoint": [105, 45, 0]}])"},
        {R"((TEXT (TEXT "A") (TEXTRELPOS -2147483648) (TEXTALIGN -2147483648) (TEXTBH 3)))", "[{}]"},
    };
    for (const auto& [items, expected] : rows) {
        SCOPED_TRACE(items);
        EXPECT_EQ(convertItems(items), S_OK);
        expectEntities(expected);
        EXPECT_EQ(made.size(), 1U);
    }
}

TEST_F(ConverterTest, AnEllipticArcIsApproximatedOnItsLayer)
{
    // The attributes stand before the arc as an item of their own and apply to what follows. Each
    // piece of the approximation has to receive the layer, not just the first.
    ASSERT_EQ(convertItems("(SHAPEATTR (SHAPETYP 1) (SHAPEWIDTH 1))"
                           "(ELLIPSEARC (POINT 0 0) (RAD1 20) (RAD2 10) (ANGLE1 0) (ANGLE2 90))"),
              S_OK);
    EXPECT_GT(made.size(), 1U);
    for (const json& entity : entities()) {
        EXPECT_TRUE(entity["ObjectName"] == "AcDbArc" || entity["ObjectName"] == "AcDbLine") << entity;
        EXPECT_EQ(entity["Layer"], "ZRK_HIDDEN");
    }
}

TEST_F(ConverterTest, ALineCostsTwoHostCallsAndNoNameLookUp)
{
    const std::string line = "(LINE (POINT 0 0) (POINT 1 1))";
    const auto cost = [this](const std::string& lines) {
        const std::size_t before = host().callCount() + host().nameLookups();
        EXPECT_EQ(convertItems("(SHAPEATTR (SHAPEWIDTH 1))" + lines), S_OK);
        return host().callCount() + host().nameLookups() - before;
    };
    // This first run is not counted: it takes whatever is done once, such as looking up names, out
    // of the comparison below.
    cost(line);
    // The difference cancels the cost of the new drawing and leaves that of one more line.
    EXPECT_EQ(cost(line + line) - cost(line), 2U);
}

TEST_F(ConverterTest, ANumberThatIsNotFiniteNeverReachesTheHost)
{
    // Two zero radii give the ratio 0 / 0, and 1e300 squared is beyond the largest double of about
    // 1.8e308.
    const char* const rows[] = {
        "(ELLIPSE (RAD1 0) (RAD2 0))",
        "(ARC (POINT 1e300 0) (POINT 0 1e300) (POINT -1e300 0))",
        R"((TEXT (TEXT "A") (TEXTALIGN 9) (TEXTBW 1e308) (TEXTBH 1)))",
    };
    for (const char* item : rows) {
        SCOPED_TRACE(item);
        host().startLog();
        EXPECT_EQ(convertItems("(CIRCLE (RAD 1))" + std::string(item) + "(CIRCLE (RAD 2))"), E_FAIL);
        // The last call belongs to the first circle, so the bad item was refused before the host
        // saw any of it, and the second circle was not begun.
        EXPECT_EQ(host().loggedCalls().back(), "Circle.Layer=");
        expectEntities(R"([{"Radius": 1}])");
    }
}

TEST_F(ConverterTest, DataThatAllowNoDimensionEndTheList)
{
    // Stands before and after each bad row. The expected single entity shows that the first was
    // kept and that the list ended before the second.
    const std::string good = "(DIMR (POINT 0 0) (DIMREFS (DIMREF (POINT 0 0) (DIMRAD 5))))";
    const std::string two = "(DIMREF (POINT 0 0)) (DIMREF (POINT 10 0))";
    // Among the rows are points that coincide and so give no direction, radii of 0 and -5, and
    // angles with three or five references, where the test after this one succeeds with four.
    const std::string rows[] = {
        "(DIMO (ALIGN 3) (DIMREFS " + two + "))",
        "(DIMO (ALIGN 1) (DIMREFS (DIMREF (POINT 1 1))))",
        "(DIMDIST (DIMREFS " + two + "))",
        "(DIMDIST (DIMREFS (DIMREF (POINT 1 1)) (DIMREF (POINT 1 1)) (DIMREF (POINT 3 4))))",
        "(DIMD)",
        "(DIMD (DIMRAD 5) (DIMREFS (DIMREF (POINT 0 0))))",
        "(DIMD (DIMREFS (DIMREF (DIMRAD 0))))",
        "(DIMR (POINT 1 1) (DIMREFS (DIMREF (DIMRAD -5))))",
        "(DIMA (DIMREFS " + two + " (DIMREF (POINT 0 5))))",
        "(DIMA (DIMREFS " + two + two + " (DIMREF (POINT 0 5))))",
    };
    for (const std::string& row : rows) {
        SCOPED_TRACE(row);
        std::string text = "(DIMS ";
        text.append(good).append(row).append(good).append(")");
        EXPECT_EQ(Converter::ConvertDimensions2d(test::tree<m2dDimsC>(text), newBlock(), made), E_FAIL);
        expectEntities(R"([{"ChordPoint": [5, 0, 0], "LeaderLength": 5}])");
    }
}

TEST_F(ConverterTest, ParallelLegsHaveTheirVertexAtTheOrigin)
{
    // The legs run from (1, 1) to (9, 1) and from (8, 5) to (2, 5). Both are horizontal, so they
    // have no intersection to serve as the vertex.
    const auto dims = test::tree<m2dDimsC>("(DIMS (DIMA (POINT 5 3) (DIMREFS (DIMREF (POINT 1 1)) (DIMREF (POINT 9 1))"
                                           "  (DIMREF (POINT 8 5)) (DIMREF (POINT 2 5)))))");
    EXPECT_EQ(Converter::ConvertDimensions2d(dims, newBlock(), made), S_OK);
    expectEntities(R"([{"AngleVertex": [0, 0, 0], "FirstEndPoint": [9, 1, 0], "SecondEndPoint": [8, 5, 0]}])");
}

TEST_F(ConverterTest, ALongIdentifierIsCutIntoPieces)
{
    const std::string first(255, 'a');
    const std::string second(255, 'b');
    // The border lies at 255 characters: 254 fit into one attribute with a plain tag, while
    // exactly 255 already get a numbered one. The last row is 255 + 255 + 4 long, and its
    // different letters would reveal a cut in the wrong place.
    const std::vector<std::pair<std::string, std::string>> rows[] = {
        {{"TROV", first.substr(1)}},
        {{"TROV_0", first}},
        {{"TROV_0", first}, {"TROV_1", second}, {"TROV_2", "rest"}},
    };
    for (const auto& pieces : rows) {
        std::string identifier;
        json expected;
        for (const auto& [tag, text] : pieces) {
            identifier += text;
            expected.push_back({{"TagString", tag}, {"TextString", text}, {"Mode", 1}});
        }
        const auto figure = test::tree<m2dDocumentC>("(FIGURE (MIDENT \"" + identifier + "\"))");
        EXPECT_EQ(Converter::ConvertDocumentAttributes2d(figure, newBlock(), true, made), S_OK);
        expectEntities(expected.dump());
    }
}

TEST_F(ConverterTest, ANativePartKeepsItsIdentifierWholeAndBesideItsGeometry)
{
    startHost(R"({"Drawing": {
        "Blocks": [{"Name": "VALVE", "Entities": [{"ObjectName": "AcDbCircle", "Center": [0, 0, 0], "Radius": 5}]}],
        "ModelSpace": [{"ObjectName": "AcDbBlockReference", "Name": "VALVE", "InsertionPoint": [100, 50, 0]}]
    }})"_json);
    // startHost has replaced the host, so the layer manager needs the drawing of the new one.
    layerManager().Initialize(document(), {});
    const std::string identifier(600, 'a');
    const auto doc = test::tree<pShellDocCheckoutC>("(DOCUMENT (MIDENT \"" + identifier + "\"))");

    ASSERT_EQ(Converter::ConvertAttributes(doc, entity(0), made), S_OK);
    ASSERT_EQ(made.size(), 1U);
    const json attribute = host().drawing()["Blocks"][0]["Entities"][1];
    // At 600 characters the identifier is well past the length at which a figure's is cut, yet it
    // stays in one attribute.
    EXPECT_EQ(attribute["TextString"], identifier);
    // Given in the block's own coordinates: the circle of radius 5 about the origin reaches to (5,
    // 5), and the reference's place at (100, 50) plays no part.
    EXPECT_EQ(attribute["InsertionPoint"], "[5, 5, 0]"_json);
}

} // namespace
} // namespace ovarin
