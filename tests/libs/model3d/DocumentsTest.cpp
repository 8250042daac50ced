// What parts and assemblies do as a whole, and documents that ask for too much.

#include "libs/model/core/KeyDispatch.h"
#include "libs/model3d/documents/m3dAsmC.h"
#include "tests/libs/model3d/Solids.h"

#include <stdexcept>

namespace ovarin {
namespace {

using namespace test;

/// Looks along the document's X axis.
constexpr Matrix4x4 kSideView{{0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}};

std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

std::string namesOf(const pageMemC<metaTreePtrT>& documents)
{
    // The names are joined without a separator, so one-letter names make both the order and a
    // missing document readable.
    std::string names;
    for (const metaTreePtrT document : documents)
        names += m3dDocumentC(document).getName().toStdString();
    return names;
}

TEST(Assembly, ListsItsDocumentsAheadOfTheirMembers)
{
    // The first member holds an assembly and a part, and just the part is listed. The tool inside
    // that part and the empty member add nothing.
    const auto top = solid<m3dDocumentC>(R"((ASSEMBLY (NAME "T")
        (MEMBER (ASSEMBLY (NAME "Hidden")) (PART (NAME "a") (TOOLDOCS (TOOLDOC (PART (NAME "Tool"))))))
        (MEMBER)
        (MEMBER (ASSEMBLY (NAME "S") (MEMBER (PART (NAME "b")))))))");
    EXPECT_EQ(namesOf(top.getAllDocuments()), "TaSb");
    EXPECT_EQ(namesOf(top.getPartDocuments()), "ab");
    // The texts hold no attribute nodes, yet each document answers one of the kind that suits it;
    // a node that is no document has no preferences.
    EXPECT_TRUE(top.getAttributes().isKind(u"ASMATTR"));
    EXPECT_TRUE(m3dDocumentC(top.getPartDocuments()[0]).getAttributes().isKind(u"PARTATTR"));
    EXPECT_FALSE(solid<m3dDocumentC>("(FIGURE)").getPreferences().isValid());
}

TEST(UnitChange, EachMemberConvertsFromItsOwnUnitAndAToolFromThatOfItsPart)
{
    const auto connection = [](int x) { return "(CONNECT (CONNPOINT (AT " + std::to_string(x) + " 0 0)))"; };
    // The tool carries the same length as its part but claims unit 7, so converting it from its
    // own unit would give a different number.
    const auto part = [&](int x, int unit) {
        return "(PART (ITEMS) (PARTPREFS (UNITBASE " + std::to_string(unit) + "))" + connection(x) +
               "(TOOLDOCS (TOOLDOC (PART (ITEMS) (TOOLDOCS) (PARTPREFS (UNITBASE 7))" + connection(x) + "))))";
    };
    const auto assembly = [&](int x, int unit, const std::string& member) {
        return "(ASSEMBLY (ASMPREFS (UNITBASE " + std::to_string(unit) + "))" + connection(x) +
               "(MATES (TRANSZ (VALUE " + std::to_string(x) + "))) (MEMBER (AT " + std::to_string(x) + " 0 0)" +
               member + "))";
    };
    // Converting to 10 multiplies a length by the document's own unit over 10. A unit of 0 counts
    // as 1, so 100 becomes 10 at the top, 100 * 5 / 10 = 50 in the inner assembly, and 100 * 20 /
    // 10 = 200 in the part and its tool.
    const auto top = solid<m3dDocumentC>(assembly(100, 0, assembly(100, 5, part(100, 20))));

    // A target unit of zero must change nothing, or the results below would start from other
    // numbers.
    top.setUnitBase(0.0, Embedded::include);
    top.setUnitBase(10.0, Embedded::skip);
    EXPECT_TRUE(reads(top, assembly(10, 10, assembly(100, 5, part(100, 20)))));
    // The top is already in unit 10, so its own lengths stay, but the call must still go on to the
    // members that the previous one skipped.
    top.setUnitBase(10.0, Embedded::include);
    EXPECT_TRUE(reads(top, assembly(10, 10, assembly(50, 10, part(200, 10)))));

    const m3dPartC alone = solid<m3dPartC>(part(100, 20));
    const std::string tools = print(alone.getToolDocuments());
    alone.setUnitBase(10.0, Embedded::skip);
    EXPECT_TRUE(reads(alone.getConnections(), connection(200)));
    // With embedded documents skipped, the tool keeps its old lengths even though it follows the
    // unit of its part.
    EXPECT_EQ(print(alone.getToolDocuments()), tools);
}

TEST(Rewrites, ReachMembersAndToolsOnlyWhenAsked)
{
    // One item for each rewrite: a pattern without points, an extrusion and a sweep over three
    // sketches.
    const std::string items = "(ITEMS " + drilling("D") + pattern("P", "D", "") + disc("T") +
                              extrusion("B", "T", "5 0 1") + R"((SWEEP (NAME "W") (SWEEPSKLIST "A" "B" "C"))))";
    const auto top = solid<m3dAsmC>("(ASSEMBLY (MEMBER (PART (TOOLDOCS (TOOLDOC (PART " + items + "))))))");
    const auto part = top.getMembers().getMember(0).getDocument().as<m3dPartC>();
    const auto tool = part.getToolDocuments().getToolDocument(0).getDocument().as<m3dPartC>();
    // Patterns are expanded first, then bodies and sweeps are normalised, and the same setting
    // goes to all three.
    const auto rewrite = [](const m3dDocumentC& document, Embedded embedded) {
        document.expandPatterns(embedded);
        document.normalizeBodyFeatures(embedded);
        document.normalizeSweeps(embedded);
    };

    rewrite(top, Embedded::skip);
    // Called on the part itself, skip still leaves the tool alone, because a tool is an embedded
    // document too.
    rewrite(part, Embedded::skip);
    EXPECT_EQ(namesIn(tool.getItems()), "D,P,T,B,W");
    rewrite(top, Embedded::include);
    // The pattern has no points and vanishes without leaving copies. The copied sketch T_CPY
    // stands ahead of T, and the sweep is split in two.
    EXPECT_EQ(namesIn(tool.getItems()), "D,T_CPY,T,B,W,W1_CPY");
}

TEST(View, ShowsTheAxesAlongAndAcrossIt)
{
    // The part has one extrusion along Z, one of no length and one along an oblique direction.
    const std::string part =
        "(PART (DOCNR 7) (ITEMS " + disc("Z") + extrusion("AlongZ", "Z") + extrusion("Flat", "Z", "0 0 0") +
        disc("O", "(FRAME 0.8 0 -0.6  0 1 0  0.6 0 0.8  0 0 0)") + extrusion("Oblique", "O") + "))";
    // The first member shifts by 1 along Z. The second maps the part's Z to X and its X to Y from
    // (10, 0, 0), so the axis from (2, 0, 0) to (2, 0, 5) runs from (10, 2, 0) to (15, 2, 0).
    const auto top = solid<m3dDocumentC>("(ASSEMBLY (MEMBER (AT 0 0 1)" + part + ")" +
                                         "(MEMBER (FRAME 0 1 0  0 0 1  1 0 0  10 0 0)" + part + "))");
    m3dFeatureAxisListT axes;
    top.getFeatureAxes(kSideView, axes, AxisFilter::inView);

    ASSERT_EQ(describe(axes), (AxisTexts{"(2 0 1) (2 0 6) 2", "(10 2 0) (15 2 0) 2"}));
    EXPECT_EQ(axes[0].kind, m3dFeatureAxisS::Kind::acrossView);
    EXPECT_EQ(axes[1].kind, m3dFeatureAxisS::Kind::alongView);
    EXPECT_EQ(axes[1].docNr, 7U);
    // Without the filter both members give three axes each, so the two above are what the filter
    // leaves of six.
    EXPECT_EQ(allAxesOf(top).size(), 6U);
}

TEST(View, ShowsACosmeticSketchThatFacesItOrCanBeTurnedToIt)
{
    const auto shown = [](const std::string& sketch) {
        const auto output = solid("(OUT)");
        partWith("", "(DOCNR 7) (COSDRAW (COSSKETCH " + sketch + "))").getViewCosmeticSketches(kSideView, output);
        return output;
    };
    const auto only = [](const std::string& sketch) {
        return "(OUT (COSSKETCH " + sketch + "(COSSKETCHOWNERPARTNR 7)))";
    };

    // The sketch's normal is (-1, 0, 0), straight against the view. That counts as facing it, so
    // the frame is passed on unchanged.
    const std::string fromBehind = "(FRAME 0 0 1  0 1 0  -1 0 0  1 2 3)";
    EXPECT_TRUE(reads(shown(fromBehind), only(fromBehind)));

    // Whichever way its centre line runs, the sketch turns the short way.
    for (const std::string centre : {"(CENTER (POINT 5 0) (POINT 5 1))", "(CENTER (POINT 5 1) (POINT 5 0))"}) {
        // The turn must leave the centre line in place. Its point (5, 0) lies at 5 * (0.8, 0,
        // -0.6) = (4, 0, -3) before, and at (4, 0, 2) + 5 * (0, 0, -1) = (4, 0, -3) after. The
        // normal (0.6, 0, 0.8) goes to (1, 0, 0), not to the farther (-1, 0, 0).
        EXPECT_TRUE(reads(shown("(FRAME 0.8 0 -0.6  0 1 0  0.6 0 0.8  0 0 0)" + centre),
                          only("(FRAME 0 0 -1  0 1 0  1 0 0  4 0 2)" + centre)));
    }
    // Nothing can be turned without a centre line, about one that runs obliquely to the view, or
    // about one whose two points coincide.
    for (const char* hidden : {"", "(CENTER (POINT 0 0) (POINT 1 1))", "(CENTER (POINT 1 1) (POINT 1 1))"})
        EXPECT_TRUE(reads(shown(hidden), "(OUT)")) << hidden;
}

TEST(View, ShowsTheCosmeticSketchesOfPatternsInTheFrameOfTheAssembly)
{
    // The pattern that refers to a missing feature must be passed over without stopping the
    // others.
    const std::string part = "(PART (ITEMS " + disc("S") + extrusion("B", "S") + pattern("P", "B", "(POINT 10 0)") +
                             pattern("Broken", "Gone", "") + R"() (COSDRAW (COSSKETCH (NAME "S_COSMETIC")))))";
    const auto top = solid<m3dDocumentC>("(ASSEMBLY (MEMBER (AT 0 0 0)" + part + ")" +
                                         "(MEMBER (FRAME 0 1 0  0 0 1  1 0 0  10 0 0)" + part + "))");
    const std::string before = print(top);
    const auto output = solid<m3dCosmeticDrawsC>(R"((OUT (COSSKETCH (NAME "Earlier") (AT 1 1 1))))");
    top.getViewCosmeticSketches(kSideView, output);

    // Just the second member turns its sketches towards the view, so each name appears once, after
    // the entry that was already there.
    EXPECT_EQ(namesIn(output), "Earlier,S_COSMETIC,P_SKETCH_1_COSMETIC");
    EXPECT_TRUE(reads(output.getAt(0).getMatrixObj(), "(AT 1 1 1)"));
    // The copy moves the disc's centre from (2, 0) to (10, 0), 8 along the sketch's X, which the
    // member's frame turns into the assembly's Y. The earlier sketch must not receive that frame.
    EXPECT_TRUE(reads(output.getAt(2).getMatrixObj(), "(FRAME 0 1 0  0 0 1  1 0 0  10 8 0)"));
    // Working out where the copies go must not expand the patterns in the document itself.
    EXPECT_EQ(print(top), before);
}

/// `pairs` nodes of each of the two keys, each within the one before.
m3dGeomOpBaseC nested(NodeKey outer, NodeKey inner, int pairs)
{
    auto root = metaObjectC::createRoot<m3dGeomOpBaseC>(outer);
    metaTreePtrT deepest = root.getHandle();
    // Each step adds an inner node and an outer one below it, so the chain ends with the outer key
    // and holds one more of those than of the other.
    for (int i = 0; i < pairs; ++i)
        deepest = metaObjectC(metaObjectC(deepest).createChild(inner)).createChild(outer);
    return root;
}

TEST(HostileDocument, TooDeepForTheStackIsRefused)
{
    // Twice the limit is well past it whether a walk counts both kinds of node or one of them. The
    // refusal must be an exception that can be caught, not a stack overflow.
    constexpr int kPairs = 2 * NestingLevel::kDeepest;
    const m3dGeomOpBaseC assemblies = nested(u"ASSEMBLY", u"MEMBER", kPairs);
    EXPECT_THROW(assemblies.scale(2.0), std::length_error);
    EXPECT_THROW(assemblies.as<m3dDocumentC>().getAllDocuments(), std::length_error);
    EXPECT_THROW(nested(u"WIDGET", u"HISTORY", kPairs).as<m3dFeatGenC>().renameReferencedFeature("A", "B"),
                 std::length_error);

    // A depth of 100 pairs must still work, which keeps the limit from being set too low.
    EXPECT_TRUE(nested(u"ASSEMBLY", u"MEMBER", 100).scale(2.0));
}

// Were any of these to do a level's work twice, it would not end.
TEST(HostileDocument, EachLevelIsVisitedOnce)
{
    // Visiting a child twice at each of 60 levels would mean about 2 to the power of 60 visits.
    // The expected result below counts the CUT at the root and the 60 beneath it.
    constexpr int kLevels = 60;
    nested(u"ASSEMBLY", u"MEMBER", kLevels).as<m3dDocumentC>().setUnitBase(2.0, Embedded::include);
    EXPECT_EQ(nested(u"CUT", u"HISTORY", kLevels).as<m3dFeatGenC>().renameReferencedFeature("", ""), kLevels + 1);
}

TEST(HostileDocument, CopiesBeyondAllMemoryAreNotMade)
{
    std::string patternsWithinPatterns = drilling("D");
    // The text grows by a fixed amount per level, but every level repeats what lies inside it 50
    // times, so a full expansion would need about 50 to the power of 40 copies.
    for (int level = 0; level < 40; ++level) {
        patternsWithinPatterns = R"((DRILLING (NAME "D") (HISTORY (SKETCH) (CUT))" + patternsWithinPatterns + "))";
        patternsWithinPatterns += pattern("P", "D", repeated("(POINT 1 1)", 50));
    }
    // 2000 values copied for 2000 points would make four million, although the document holds only
    // a few thousand.
    const std::string bulk = "(BULK" + repeated(" 1", 2000) + ")";
    const std::string points = repeated("(POINT 1 1)", 2000);

    for (const std::string& items : {
             patternsWithinPatterns,
             disc("S", bulk) + extrusion("B", "S") + pattern("P", "B", points),
             disc("S", bulk) + R"((SWEEP (NAME "W") (SWEEPSKLIST "S")))" + pattern("P", "W", points),
             R"((SWEEP (NAME "W") (SWEEPSKLIST)" + repeated(" \"S\"", 2000) + ")" + bulk + ")",
         }) {
        const m3dPartC part = partWith(items);
        const std::string names = namesIn(part.getItems());
        part.expandPatterns(Embedded::skip);
        part.normalizeSweeps(Embedded::skip);
        // An expansion that is too large is left out as a whole: the item names and their order
        // stay as they were, with no partial set of copies.
        EXPECT_EQ(namesIn(part.getItems()), names);
    }

    // Only the innermost patterns are small enough to be asked for their axes.
    EXPECT_LT(allAxesOf(partWith(patternsWithinPatterns)).size(), 10'000U);
}

} // namespace
} // namespace ovarin
