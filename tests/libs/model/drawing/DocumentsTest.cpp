/*
 * Checks what a figure or a drawing does as a whole: scaling, changing its unit, measuring,
 * listing its parts and replacing shapes by lines. The tests parse a small tree, call the
 * operation and compare the printed tree or the returned values. Some calls add missing children
 * on the way, so the printed trees also fix which children appear and in what order.
 */
#include "libs/model/drawing/m2dDrawingC.h"
#include "tests/libs/model/PlaneChecks.h"

namespace ovarin {
namespace {

using test::hasBox;
using test::isAt;
using test::oneLine;
using test::print;
using test::tree;

TEST(Documents, ScalingCreatesTheMissingListsInOrderButNoHatchesAndNoFrame)
{
    const auto drawing = tree<m2dDocumentC>("(DRAWING (DRAWINGITEMS (FIGURE)))");
    drawing.scale(2);
    // The missing lists go behind the children that are already there. The POINT of the insertion
    // point stays empty, since there are no coordinates to multiply.
    EXPECT_EQ(print(drawing), oneLine(R"((DRAWING
        (DRAWINGITEMS (FIGURE (EXPLDIMS) (DIMS) (FIGURITEMS) (CONNPOINTS2D) (INSERTPOINT (POINT))))
        (EXPLDIMS) (DIMS)))"));
}

TEST(Documents, AChangeOfUnitScalesByTheOldBaseOverTheNew)
{
    // A missing or zero base counts as 1, so 8 becomes 8 * 1 / 4 = 2, while 8 * 10 / 2 gives 40. A
    // stored 0 stays 0 when the new base is 1, because the unit does not change, and a new base of
    // 0 is ignored.
    const struct {
        const char* stored;
        double unitBase;
        double x;
        double baseAfter;
    } cases[] = {
        {"(UNITBASE 10)", 2, 40, 2}, {"", 4, 2, 4},
        {"(UNITBASE 0)", 4, 2, 4},   {"(UNITBASE 0)", 1, 8, 0},
        {"(UNITBASE 4)", 4, 8, 4},   {"(UNITBASE 4)", 0, 8, 4},
    };
    for (const std::string kind : {"FIGURE", "DRAWING"}) {
        for (const auto& c : cases) {
            const auto document =
                tree<m2dDocumentC>("(" + kind + " (" + kind + "PREFS " + c.stored + ") (DIMS (DIMO (POINT 8 0))))");
            SCOPED_TRACE(print(document));
            // The second call must do nothing, since the stored base by then equals the new one.
            // Were the base not updated, 40 would become 200.
            document.changeUnitBase(c.unitBase);
            document.changeUnitBase(c.unitBase);
            EXPECT_EQ(document.getDims().getAt(0).getPoint().x, c.x);
            EXPECT_EQ(document.getPreferences().getUnitBase(), c.baseAfter);
        }
    }
}

TEST(Documents, ADrawingListsOnlyItsFiguresButMeasuresAndScalesEveryItem)
{
    const auto document = tree<m2dDocumentC>(R"((DRAWING (DRAWINGITEMS
        (FIGURE (FIGURITEMS (LINE (POINT 1 1) (POINT 2 3))))
        (OTHER (FIGURITEMS (SPOINT (POINT 9 -1))))
        (FIGURE))))");
    const m2dDrawingItemsC items = document.as<m2dDrawingC>().getDrawingItems();
    // OTHER at index 1 is left out of the list, but its point still counts below: 9 -1 becomes 18
    // -2 and sets the right and lower edges of the box.
    EXPECT_EQ(document.getDocumentNodes(),
              (pageMemC<metaTreePtrT>{document.getHandle(), items.childAt(0), items.childAt(2)}));

    document.scale(2);
    EXPECT_TRUE(hasBox(document, {2, -2}, {18, 6}));
    EXPECT_TRUE(hasBox(m2dDocumentC(items.childAt(0)), {2, 2}, {4, 6}));

    vectorC2d min;
    vectorC2d max;
    // With nothing to measure, the corners are still overwritten, with min above max, so a caller
    // has to look at the returned value before using them.
    EXPECT_FALSE(tree<m2dDocumentC>("(DRAWING (DRAWINGITEMS (FIGURE)))").getBoundingBox(min, max));
    EXPECT_TRUE(isAt(min, {1e10, 1e10}));
    EXPECT_TRUE(isAt(max, {-1e10, -1e10}));
}

TEST(Documents, AttributesAndPreferencesFollowTheKind)
{
    for (const auto& [before, after] : {std::pair("(FIGURE)", "(FIGURE (FGRATTR) (FIGUREPREFS))"),
                                        std::pair("(DRAWING)", "(DRAWING (DRWATTR) (DRAWINGPREFS))")}) {
        const auto document = tree<m2dDocumentC>(before);
        const m2dDocAttrC attributes = document.getAttributes();
        const m2dDocPrefsC preferences = document.getPreferences();
        EXPECT_EQ(print(document), after);
        EXPECT_EQ(attributes.getHandle(), document.childAt(0));
        EXPECT_EQ(preferences.getHandle(), document.childAt(1));
    }
}

TEST(Documents, ANodeOfAnotherKindIsLeftAlone)
{
    constexpr const char* kText = "(TEXT (POINT 1 2) (FIGURITEMS (LINE (POINT 0 0) (POINT 1 1))))";
    const auto document = tree<m2dDocumentC>(kText);
    vectorC2d corner{7, 7};
    document.scale(2);
    document.changeUnitBase(2);
    EXPECT_EQ(document.approximateShapes(ApproximationMode::allButListed, {}), 0U);
    EXPECT_FALSE(document.getBoundingBox(corner, corner));
    EXPECT_TRUE(isAt(corner, {7, 7}));
    EXPECT_TRUE(document.getDocumentNodes().empty());
    EXPECT_FALSE(document.getAttributes().isValid());
    EXPECT_FALSE(document.getPreferences().isValid());
    EXPECT_EQ(print(document), kText);
}

TEST(Approximation, ReplacesThePickedItemsInPlaceAndDropsTheHatchLoops)
{
    constexpr const char* kFigure = R"((FIGURE
        (FIGURITEMS (SHAPEATTR) (ICRV2D (POINT 0 0) (POINT 1 1) (POINT 2 0)) (TEXT) (LINE (POINT 5 5) (POINT 6 6)))
        (M2DHATCHES (M2DHATCH (M2DHATCHLOOPS (A)) (DISTANCE 1)) (M2DHATCH (M2DHATCHLINES (LINE)) (M2DHATCHLOOPS)))))";
    const auto figureWith = [](const std::string& items) {
        return "(FIGURE (M2DHATCHES (M2DHATCH (DISTANCE 1)) (M2DHATCH (M2DHATCHLINES (LINE)))) (FIGURITEMS " + items +
               " (LINE (POINT 5 5) (POINT 6 6))))";
    };
    const std::string curve = "(LINE (POINT 0 0) (POINT 1 1)) (LINE (POINT 1 1) (POINT 2 0))";

    // The new item list is appended, so FIGURITEMS moves behind M2DHATCHES, while the items keep
    // their order. A picked item that yields no line disappears, as SHAPEATTR and TEXT do when no
    // key is excepted; the existing LINE then counts as created too, hence 3. When no line results
    // at all, as with TEXT and a key in the wrong case, the figure keeps even its TEXT and its
    // hatch loops.
    const struct {
        ApproximationMode mode;
        pageMemC<mzComStringC> keys;
        std::uint32_t created;
        std::string expected;
    } cases[] = {
        {ApproximationMode::listed, {"ELLIPSE", "ICRV2D"}, 2, figureWith("(SHAPEATTR) " + curve + " (TEXT)")},
        {ApproximationMode::allButListed, {"LINE", "TEXT"}, 2, figureWith(curve + " (TEXT)")},
        {ApproximationMode::allButListed, {}, 3, figureWith(curve)},
        {ApproximationMode::listed, {"TEXT", "icrv2d"}, 0, kFigure},
        {ApproximationMode{2}, {"ICRV2D"}, 0, kFigure},
    };
    for (const auto& c : cases) {
        const auto figure = tree<m2dDocumentC>(kFigure);
        EXPECT_EQ(figure.approximateShapes(c.mode, c.keys), c.created);
        EXPECT_EQ(print(figure), oneLine(c.expected));
    }
    EXPECT_EQ(test::liveTreeNodes(), 0);
}

TEST(Approximation, ADrawingSumsOverItsDocuments)
{
    const std::string items = "(FIGURITEMS (LINE (POINT 0 0) (POINT 1 1)))";
    // The two direct figures and the figure in the nested drawing give one line each; the items of
    // OTHER are not converted.
    const auto drawing =
        tree<m2dDocumentC>("(DRAWING (DRAWINGITEMS (FIGURE " + items + ") (OTHER " + items +
                           ") (DRAWING (DRAWINGITEMS (FIGURE " + items + "))) (FIGURE " + items + ")))");
    EXPECT_EQ(drawing.approximateShapes(ApproximationMode::allButListed, {}), 3U);
}

TEST(Approximation, NoNestOfDrawingsIsTooDeep)
{
    const auto outermost = metaObjectC::create<m2dDrawingC>();
    auto innermost = outermost.as<m2dDrawingC>();
    // At this depth a nested call per level could exhaust the stack. The single line sits in the
    // innermost figure, so a count of 1 proves that the bottom was reached.
    for (int depth = 0; depth < 30'000; ++depth)
        innermost = innermost.getDrawingItems().addChild<m2dDrawingC>();
    innermost.getDrawingItems().add().getFigurItems().appendChild(test::parseTree("(LINE (POINT 0 0) (POINT 1 1))"));

    EXPECT_EQ(outermost.approximateShapes(ApproximationMode::allButListed, {}), 1U);
}

} // namespace
} // namespace ovarin
