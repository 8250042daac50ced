/*
 * Runs the model on one large drawing that holds many kinds of items. One test takes it through a
 * delivery: save, load, change of unit, approximation, save and load again, with a reference and a
 * checksum that must stay right. The others run the operations on damaged copies, in which each
 * node in turn is removed or replaced, and on a wrapper without a node, and look for crashes,
 * hangs and tree nodes left alive.
 */
#include "libs/model/core/TreeWalk.h"
#include "libs/model/drawing/m2dDrawingC.h"
#include "libs/model/storage/metaObjectCRCC.h"
#include "libs/platform/Text.h"
#include "tests/libs/model/PlaneChecks.h"
#include "tests/support/Scratch.h"

namespace ovarin {
namespace {

using test::oneLine;
using test::printRounded;
using test::tree;

// The lengths are multiples or plain fractions of 25.4, so the change of unit below gives short
// numbers: 50.8 becomes 2 and 12.7 becomes 0.5. Angles, SHAPEWIDTH and TEXTRELPOS must come
// through unchanged, and the non-ASCII letter in MIDENT must survive the file.
constexpr const char* kDrawing = R"((DRAWING (MIDENT "Flansch Ø 8") (DRAWINGPREFS (UNITBASE 1))
    (DRAWINGITEMS (FIGURE
        (FIGURITEMS
            (SHAPEATTR (SHAPETYP 2) (SHAPEWIDTH 1) (COSMETIC 0))
            (LINE (POINT 0 0) (POINT 254 0))
            (ARC (POINT 25.4 0) (POINT 0 25.4) (POINT -25.4 0))
            (CIRCLE (POINT 50.8 76.2) (RAD 12.7))
            (ELLIPSE (POINT 25.4 25.4) (RAD1 50.8) (RAD2 25.4) (ANGLE 30))
            (ELLIPSEARC (POINT 0 0) (RAD1 254) (RAD2 254) (ANGLE 90) (ANGLE1 0) (ANGLE2 90))
            (SPOINT (POINT 25.4 50.8))
            (ICRV2D (POINT 0 0) (POINT 25.4 25.4) (POINT 50.8 0))
            (TEXT (TEXT "M8") (POINT 127 254) (HEIGHT 5.08) (TEXTBH 2.54) (TEXTBW 1.27) (TEXTRELPOS 2)))
        (DIMS
            (DIMO (POINT 25.4 0) (ALIGN 1) (DIMREFS (DIMREF (POINT 0 0)) (DIMREF (POINT 50.8 0))))
            (DIMD (POINT 0 25.4) (DIAANGLE 45) (DIMREFS (DIMREF (POINT 50.8 76.2) (DIMRAD 12.7))))
            (DIMR (POINT 0 50.8) (DIMREFS (DIMREF (POINT 0 0) (DIMRAD 25.4))))
            (DIMA (POINT 0 76.2) (DIMREFS (DIMREF (POINT 25.4 25.4)))))
        (EXPLDIMS (LINE (POINT 0 25.4) (POINT 25.4 25.4)))
        (M2DHATCHES (M2DHATCH (DISTANCE 2.54) (M2DHATCHLOOPS (M2DHATCHLOOP))
                              (M2DHATCHLINES (LINE (POINT 0 0) (POINT 25.4 25.4)))))
        (CONNPOINTS2D (CONNPOINT2D (POINT3D 25.4 50.8 76.2)))
        (INSERTPOINT (POINT 12.7 0))))
    (DIMS (DIMDIST (POINT 254 254) (DIMREFS (DIMREF (POINT 127 0)))))
    (EXPLDIMS (CIRCLE (POINT 0 0) (RAD 25.4)))
    (FIGURITEMS (LINE (POINT 0 0) (POINT 2540 0)))
    (M2DHATCHES (M2DHATCH (DISTANCE 25.4) (M2DHATCHLINES (LINE (POINT 0 0) (POINT 0 2540)))))))";

/// The elliptic arc is round, so it has become one arc, whose second point lies 0.01 radians from its start.
constexpr const char* kApproximatedInInches = R"((DRAWING (MIDENT "Flansch Ø 8") (DRAWINGPREFS (UNITBASE 25.4))
    (DRAWINGITEMS (FIGURE
        (DIMS
            (DIMO (POINT 1 0) (ALIGN 1) (DIMREFS (DIMREF (POINT 0 0)) (DIMREF (POINT 2 0))))
            (DIMD (POINT 0 1) (DIAANGLE 45) (DIMREFS (DIMREF (POINT 2 3) (DIMRAD 0.5))))
            (DIMR (POINT 0 2) (DIMREFS (DIMREF (POINT 0 0) (DIMRAD 1))))
            (DIMA (POINT 0 3) (DIMREFS (DIMREF (POINT 1 1)))))
        (EXPLDIMS (LINE (POINT 0 1) (POINT 1 1)))
        (M2DHATCHES (M2DHATCH (DISTANCE 0.1) (M2DHATCHLINES (LINE (POINT 0 0) (POINT 1 1)))))
        (CONNPOINTS2D (CONNPOINT2D (POINT3D 1 2 3)))
        (INSERTPOINT (POINT 0.5 0))
        (FIGURITEMS
            (SHAPEATTR (SHAPETYP 2) (SHAPEWIDTH 1) (COSMETIC 0))
            (LINE (POINT 0 0) (POINT 10 0))
            (ARC (POINT 1 0) (POINT 0 1) (POINT -1 0))
            (CIRCLE (POINT 2 3) (RAD 0.5))
            (ELLIPSE (POINT 1 1) (RAD1 2) (RAD2 1) (ANGLE 30))
            (ARC (POINT 0 10) (POINT -0.1 9.9995) (POINT -10 0))
            (SPOINT (POINT 1 2))
            (LINE (POINT 0 0) (POINT 1 1))
            (LINE (POINT 1 1) (POINT 2 0))
            (TEXT (TEXT "M8") (POINT 5 10) (HEIGHT 0.2) (TEXTBH 0.1) (TEXTBW 0.05) (TEXTRELPOS 2)))))
    (DIMS (DIMDIST (POINT 10 10) (DIMREFS (DIMREF (POINT 5 0)))))
    (EXPLDIMS (CIRCLE (POINT 0 0) (RAD 1)))
    (FIGURITEMS (LINE (POINT 0 0) (POINT 100 0)))
    (M2DHATCHES (M2DHATCH (DISTANCE 1) (M2DHATCHLINES (LINE (POINT 0 0) (POINT 0 100)))))))";

m2dDocumentC savedAndLoaded(const m2dDocumentC& document)
{
    // Both calls in the test use the same file, so the second replaces what the first wrote; each
    // document is loaded before the next one is saved.
    const mzComStringC file(platform::fromPath(test::scratchFolder() / "drawing.tree"));
    EXPECT_NE(document.saveToFile(file), 0);
    return metaObjectC::loadFromFile<m2dDocumentC>(file);
}

metaTreePtrT connectionPointOf(const m2dDocumentC& drawing)
{
    return drawing.as<m2dDrawingC>().getDrawingItems().getAt(0).getConnections().getConnPoint(0).getHandle();
}

std::uint32_t storedChecksumOf(const m2dDocumentC& drawing)
{
    // The conversion wraps a negative stored value to its 32-bit pattern, -1 to 4294967295, so
    // that it can be compared with a computed checksum.
    return static_cast<std::uint32_t>(drawing.child<metaObjectCRCC>().child<metaObjIntC>(u"CRCVALUE").get());
}

TEST(WholeDrawing, ChangesItsUnitAndIsApproximatedBetweenTwoFiles)
{
    const auto original = tree<m2dDocumentC>(kDrawing);
    original.addChild<metaObjectRefC>().setTarget(connectionPointOf(original));
    // The node starts without a value and the test does not fill it, so the check of the stored
    // checksum below rests on saving and loading.
    original.addChild<metaObjectCRCC>();

    const m2dDocumentC delivered = savedAndLoaded(original);
    delivered.changeUnitBase(25.4);
    // The round elliptic arc gives one arc and the curve through three points gives two lines,
    // which makes 3. ELLIPSE is not listed and stays an ellipse.
    EXPECT_EQ(delivered.approximateShapes(ApproximationMode::listed, {"ELLIPSEARC", "ICRV2D"}), 3U);

    // The connection point now stands elsewhere in the file, and the checksum covers other nodes.
    const m2dDocumentC result = savedAndLoaded(delivered);
    // Without this check, two empty handles could compare equal in the next line and hide a lost
    // reference.
    ASSERT_TRUE(connectionPointOf(result));
    EXPECT_EQ(result.child<metaObjectRefC>().getTarget(), connectionPointOf(result));
    EXPECT_EQ(storedChecksumOf(result), metaObjectCRCC::computeChecksum(result.getHandle(), TreeScope::nodeOnly).crc);
    EXPECT_NE(storedChecksumOf(result), storedChecksumOf(original));

    // The expected text contains neither of these two nodes. Rounded printing then absorbs what
    // the division by 25.4 leaves in the last digits.
    result.removeChild(metaObjectRefC::classKey());
    result.removeChild(metaObjectCRCC::classKey());
    EXPECT_EQ(printRounded(result), oneLine(kApproximatedInInches));
}

std::vector<metaTreePtrT> nodesBelow(const metaObjectC& root)
{
    std::vector<metaTreePtrT> nodes;
    // Starting at the first child and taking its siblings leaves the root out, so a caller can
    // release any listed node and still hold its drawing.
    walkTree(root.childAt(0), TreeScope::withSiblings, [&](metaTreePtrT node) {
        nodes.push_back(node);
        return Walk::intoChildren;
    });
    return nodes;
}

void runEveryOperation(const m2dDrawingC& drawing)
{
    vectorC2d min;
    vectorC2d max;
    drawing.getBoundingBox(min, max);
    drawing.changeUnitBase(25.4);
    drawing.mergeCenterLines();
    for (const m2dFigureC& figure : drawing.getDrawingItems()) {
        figure.getFigurItems().transformAll(test::kMirrorY);
        for (const mBaseShape2dC& shape : figure.getFigurItems()) {
            shape.getLength();
            shape.getEndPoints(min, max);
            shape.reverse();
        }
        for (const m2dDimBaseC& dimension : figure.getDims())
            dimension.transform(test::kQuarterTurn);
    }
    // CIRCLE, ELLIPSE and SHAPEATTR are not listed, so kept and replaced items occur side by side.
    drawing.approximateShapes(ApproximationMode::listed, {"LINE", "ARC", "ELLIPSEARC", "ICRV2D", "SPOINT", "TEXT"});
}

/// The parameter takes the place of one node at a time; nothing does when it is empty.
class DamagedDrawing : public testing::TestWithParam<std::string> {};

TEST_P(DamagedDrawing, NeitherCrashesNorHangsNorLeaks)
{
    const std::size_t nodeCount = nodesBelow(tree(kDrawing)).size();
    for (std::size_t i = 0; i < nodeCount; ++i) {
        const auto drawing = tree<m2dDrawingC>(kDrawing);
        // Each round needs a fresh drawing, since the damage and the operations change it. The
        // same text gives the same order of nodes, so index i stays within the count taken above
        // and walks through every node once.
        const metaTreePtrT victim = nodesBelow(drawing)[i];
        // The replacement goes in first because the victim marks the place; after its release
        // there is nothing left to insert behind.
        if (!GetParam().empty())
            victim.insertAfter(test::parseTree(GetParam()));
        victim.release();
        runEveryOperation(drawing);
    }
    EXPECT_EQ(test::liveTreeNodes(), 0);
}

// Besides plain removal there are atoms, a string, an empty list and numbers; -1e308 lies so near
// the limit of a double that doubling it overflows.
INSTANTIATE_TEST_SUITE_P(Replacements, DamagedDrawing,
                         testing::Values("", "_", "\"text\"", "(POINT)", "0", "-1e308", "nan"));

TEST(WholeDrawing, WithoutANodeEveryOperationFindsNothing)
{
    const m2dDrawingC drawing;
    runEveryOperation(drawing);
    EXPECT_EQ(drawing.getDrawingItems().count(), 0);
    // The empty drawing has no figures, so the loop over them runs no round; a figure without a
    // node is therefore tried by itself.
    EXPECT_EQ(m2dFigureC().approximateShapes(ApproximationMode::allButListed, {}), 0U);
    EXPECT_EQ(test::liveTreeNodes(), 0);
}

} // namespace
} // namespace ovarin
