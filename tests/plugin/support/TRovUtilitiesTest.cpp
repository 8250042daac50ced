#include "plugin/support/TRovUtilities.h"

#include "libs/model/drawing/m2dDocumentC.h"
#include "libs/model/options/mDocumentCreationOptionsC.h"
#include "tests/support/Trees.h"

#include <gmock/gmock.h>

namespace ovarin {
namespace {

using namespace TRovUtilities;
using test::tree;
using testing::ElementsAre;
using testing::IsEmpty;

vectorC2d locationIn(const m2dDocumentC& document, int index)
{
    vectorC2d point{-1, -1};
    EXPECT_EQ(RetrieveAttributeLocation(document, index, point.x, point.y), S_OK);
    return point;
}

TEST(TRovUtilitiesTest, ReadsTheFirstAttributeListOfAKey)
{
    const auto options = tree<mDocumentCreationOptionsC>(R"((CREAOPTS (CREAOPTATTRMAP
        (PAIR (CREAOPTATTRMAPKEY "DEFAULTATTR") (EXTATTRLIST (EXTATTRSTR (NAME "OTHER") (VALUE "key"))))
        (NOTE (CREAOPTATTRMAPKEY "BOMNORMALATTR") (EXTATTRLIST (EXTATTRSTR (NAME "NO") (VALUE "pair"))))
        (PAIR (CREAOPTATTRMAPKEY "BOMNORMALATTR") (EXTATTRLIST
            (EXTATTRSTR (NAME "MATERIAL") (VALUE "Steel"))
            (EXTATTRVAL (NAME "LENGTH") (VALUE 12.5))))
        (PAIR (CREAOPTATTRMAPKEY "BOMNORMALATTR") (EXTATTRLIST (EXTATTRSTR (NAME "SECOND") (VALUE "pair")))))))");

    KeyValueList list{{"stale", "entry"}};
    EXPECT_EQ(ReadAttributes(options, "BOMNORMALATTR", list), S_OK);
    EXPECT_THAT(list, ElementsAre(KeyValuePairS{"MATERIAL", "Steel"}, KeyValuePairS{"LENGTH", "12.5"}));

    EXPECT_EQ(ReadAttributes(options, "BOMNATIVEATTR", list), S_OK);
    EXPECT_THAT(list, IsEmpty());
}

TEST(TRovUtilitiesTest, AttributeLocationsRunRowByRowFromTheTopLeft)
{
    const auto figure = tree<m2dDocumentC>("(FIGURE (FIGURITEMS (LINE (POINT 2 0) (POINT 10 4))))");
    const std::pair<int, vectorC2d> cases[] = {
        {1, {2, 4}}, {2, {6, 4}}, {3, {10, 4}}, {4, {2, 2}},  {5, {6, 2}},   {6, {10, 2}},
        {7, {2, 0}}, {8, {6, 0}}, {9, {10, 0}}, {0, {10, 4}}, {10, {10, 4}}, {-4, {10, 4}},
    };
    for (const auto& [index, point] : cases)
        EXPECT_EQ(locationIn(figure, index), point) << index;
}

TEST(TRovUtilitiesTest, WithoutShapesTheAttributesLieAtTheOrigin)
{
    for (const char* text : {"(FIGURE)", "(DRAWING (DRAWINGITEMS (FIGURE)))", "(OTHER)"})
        EXPECT_EQ(locationIn(tree<m2dDocumentC>(text), 3), vectorC2d{}) << text;
}

TEST(TRovUtilitiesTest, ACutoutHasAContourInItsFirstFigure)
{
    const std::pair<const char*, bool> cases[] = {
        {"(FIGURE (SILHOUETTE (SILITEMS (CONTOUR))))", true},
        {"(FIGURE (SILHOUETTE (SILITEMS (LINE))))", false},
        {"(FIGURE (SILHOUETTE))", false},
        {"(FIGURE)", false},
        {"(DRAWING (DRAWINGITEMS (NOTE) (FIGURE (SILHOUETTE (SILITEMS (CONTOUR)))) (FIGURE)))", true},
        {"(DRAWING (DRAWINGITEMS (FIGURE) (FIGURE (SILHOUETTE (SILITEMS (CONTOUR))))))", false},
        {"(DRAWING (SILHOUETTE (SILITEMS (CONTOUR))))", false},
        {"(OTHER (SILHOUETTE (SILITEMS (CONTOUR))))", false},
    };
    for (const auto& [text, isCutout] : cases)
        EXPECT_EQ(IsCutoutDocument(tree<m2dDocumentC>(text)), isCutout) << text;
}

TEST(TRovUtilitiesTest, PointsAtADistance)
{
    vectorC2d a;
    vectorC2d b;
    EXPECT_EQ(PointAtDistance({1, 1}, 10, {4, 5}, a), 10);
    EXPECT_LT(length(a - vectorC2d{7, 9}), 1e-12);
    PointAtDistance({1, 1}, 3, {1, 1}, a);
    EXPECT_EQ(a, (vectorC2d{4, 1})) << "without a direction, along the x axis";

    EXPECT_EQ(PointsAtAngle({1, 1}, 2, 90, a, b), 2);
    EXPECT_LT(length(a - vectorC2d{1, 3}), 1e-12);
    EXPECT_LT(length(b - vectorC2d{1, -1}), 1e-12);

    for (const double distance : {0.0, -1.0}) {
        a = b = {8, 8};
        EXPECT_EQ(PointAtDistance({}, distance, {1, 0}, a), distance);
        EXPECT_EQ(PointsAtAngle({}, distance, 45, a, b), distance);
        EXPECT_THAT((std::array{a, b}), testing::Each(vectorC2d{8, 8}));
    }
}

TEST(TRovUtilitiesTest, OfEquallyFarPointsTheSecondIsTheFarther)
{
    EXPECT_EQ(FartherPoint({5, 0}, {0, 0}, {6, 0}), (vectorC2d{0, 0}));
    EXPECT_EQ(FartherPoint({5, 0}, {4, 0}, {6, 0}), (vectorC2d{6, 0}));
}

} // namespace
} // namespace ovarin
