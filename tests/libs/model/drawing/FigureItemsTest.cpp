/*
 * Checks the parts of a figure one by one: reading the fields of its items, and scaling or
 * transforming texts and dimensions. The tests that change something hold their node through a
 * base class, so the key of the node has to select the behaviour. They compare whole printed
 * trees, which also shows what is left alone and which missing children are added.
 */
#include "libs/model/drawing/m2dFigureC.h"
#include "libs/model/drawing/m2dTextC.h"
#include "tests/libs/model/PlaneChecks.h"

namespace ovarin {
namespace {

using test::isAt;
using test::oneLine;
using test::print;
using test::tree;

TEST(FigureItems, EachFieldIsReadFromItsKey)
{
    // The OTHER and ARC entries take no index: item 0 of the hatch lines is the LINE behind the
    // ARC. FIGURITEMS does count its SHAPEATTR, so the text is item 1. The view number 3.9 is cut
    // to 3.
    const auto figure = tree<m2dFigureC>(R"((FIGURE (ANSICHTNO 3.9) (VIEWDESC "Top")
        (FIGURITEMS (SHAPEATTR (SHAPETYP 2) (SHAPEWIDTH 5) (COSMETIC 1))
                    (TEXT (TEXT "M8") (POINT 1 2) (HEIGHT 3) (TEXTBH 4) (TEXTBW 5) (TEXTRELPOS 6) (TEXTALIGN 7)))
        (DIMS (DIMO (ALIGN 1)) (DIMD (DIAANGLE 45) (DIMREFS (OTHER) (DIMREF (POINT 8 9) (DIMRAD 10)))))
        (M2DHATCHES (OTHER) (M2DHATCH (DISTANCE 11) (M2DHATCHLINES (ARC) (LINE (POINT 0 0) (POINT 12 13)))))
        (CONNPOINTS2D (OTHER) (CONNPOINT2D (POINT3D 14 15 16)))))");
    const std::string before = print(figure);
    EXPECT_EQ(figure.getViewNumber(), 3);
    EXPECT_EQ(figure.getViewDescription(), "Top");

    const m2dShapeAttrC attributes(figure.getFigurItems().getAt(0));
    EXPECT_EQ(std::tuple(attributes.getShapeType(), attributes.getShapeWidth(), attributes.getCosmetic()),
              std::tuple(2, 5, 1));

    const m2dTextC text(figure.getFigurItems().getAt(1));
    EXPECT_EQ(text.getText(), "M8");
    EXPECT_EQ(std::tuple(text.getHeight(), text.getTextBH(), text.getTextBW()), std::tuple(3.0, 4.0, 5.0));
    EXPECT_EQ(std::tuple(text.getTextRelPos(), text.getTextAlign()), std::tuple(6, 7));

    EXPECT_EQ(m2dDimOrthoC(figure.getDims().getAt(0)).getAlign(), DimAlign::horizontal);
    const m2dDimDiameterC diameter(figure.getDims().getAt(1));
    EXPECT_EQ(diameter.getDiaAngle(), 45.0);
    EXPECT_TRUE(isAt(diameter.getDimRefs().getAt(0).getPoint(), {8, 9}));
    EXPECT_EQ(diameter.getDimRefs().getAt(0).getDimRad(), 10.0);

    const m2dHatchC hatch = figure.getHatches().getAt(0);
    EXPECT_EQ(hatch.getDistance(), 11.0);
    EXPECT_TRUE(isAt(hatch.getHatchLines().getAt(0).getEndPoint(), {12, 13}));

    EXPECT_EQ(figure.getConnections().getConnPoint(0).getPoint3d(), (vectorC3d{14, 15, 16}));
    // There is no second connection point. Reading it gives a default vector and, as the
    // comparison below shows, adds no node.
    EXPECT_EQ(figure.getConnections().getConnPoint(1).getPoint3d(), vectorC3d());
    EXPECT_EQ(print(figure), before);
}

TEST(Text, ScalesItsSizesAndItsAnchor)
{
    // A missing TEXTBH, HEIGHT or anchor is created with zeros, but a TEXTBW that is missing or
    // empty stays so. A POINT with three coordinates is not read as a plane point: it counts as
    // the origin and is written back as 0 0.
    const std::pair<const char*, const char*> cases[] = {
        {"(TEXT (POINT 10 20) (TEXTBH 2.5) (HEIGHT 3.5) (TEXTBW 2) (TEXTRELPOS 2))",
         "(TEXT (POINT 20 40) (TEXTBH 5) (HEIGHT 7) (TEXTBW 4) (TEXTRELPOS 2))"},
        {"(TEXT)", "(TEXT (TEXTBH 0) (HEIGHT 0) (POINT 0 0))"},
        {"(TEXT (TEXTBW) (POINT 1 2 3))", "(TEXT (TEXTBW) (POINT 0 0) (TEXTBH 0) (HEIGHT 0))"},
    };
    for (const auto& [before, after] : cases) {
        const auto text = tree<mBaseShape2dC>(before);
        EXPECT_TRUE(text.scale(2));
        EXPECT_EQ(print(text), after);
    }
}

TEST(Text, ATransformMovesOnlyItsAnchor)
{
    const auto text = tree<mBaseShape2dC>("(TEXT (POINT 10 20) (TEXTBH 2.5) (HEIGHT 3.5) (TEXTBW 2))");
    // The matrix is applied to row vectors: x becomes 0 * 10 - 2 * 20 = -40 and y becomes 2 * 10 +
    // 0 * 20 = 20. It also doubles lengths, yet the text sizes stay.
    EXPECT_TRUE(text.transform({{0, 2, 0, -2, 0, 0, 0, 0, 1}}));
    EXPECT_EQ(print(text), "(TEXT (POINT -40 20) (TEXTBH 2.5) (HEIGHT 3.5) (TEXTBW 2))");
}

constexpr const char* kDimension = R"((DIMD (POINT 1 2) (DIAANGLE 30)
    (DIMREFS (DIMREF (POINT 4 0) (DIMRAD 5)) (OTHER (POINT 1 1)) (DIMREF (POINT 1 2 3) (DIMRAD)) (DIMREF))))";

TEST(Dimension, ScalesItsPointsAndTheRadiiThatItHas)
{
    const auto dimension = tree<m2dDimBaseC>(kDimension);
    EXPECT_TRUE(dimension.scale(10));
    // Scaling multiplies the numbers that are stored, so the point with three coordinates keeps
    // all three, and the empty DIMREF receives a POINT without any.
    EXPECT_EQ(print(dimension), oneLine(R"((DIMD (POINT 10 20) (DIAANGLE 30)
        (DIMREFS (DIMREF (POINT 40 0) (DIMRAD 50)) (OTHER (POINT 1 1)) (DIMREF (POINT 10 20 30) (DIMRAD))
                 (DIMREF (POINT)))))"));
}

TEST(Dimension, ATransformMovesOnlyItsPoints)
{
    const auto dimension = tree<m2dDimBaseC>(kDimension);
    EXPECT_TRUE(dimension.transform(test::translation(3, 4)));
    // Here the points are read as plane points first. The one with three coordinates and the
    // missing one both count as 0 0, so the move leaves them at 3 4.
    EXPECT_EQ(print(dimension), oneLine(R"((DIMD (POINT 4 6) (DIAANGLE 30)
        (DIMREFS (DIMREF (POINT 7 4) (DIMRAD 5)) (OTHER (POINT 1 1)) (DIMREF (POINT 3 4) (DIMRAD))
                 (DIMREF (POINT 3 4)))))"));
}

} // namespace
} // namespace ovarin
