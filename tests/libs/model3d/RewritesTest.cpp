// The rewrites of a part's features into explicit, one-sided ones.

#include "libs/model3d/features/Bodies.h"
#include "libs/model3d/features/m3dFeatSweepC.h"
#include "libs/model3d/patterns/PatternListExpansion.h"
#include "libs/model3d/patterns/PlaneIndex.h"
#include "libs/model3d/patterns/m3dFeatPatternC.h"
#include "tests/libs/model3d/Solids.h"

namespace ovarin {
namespace {

using namespace test;

const std::string kTwoPoints = "(POINT 10 0) (POINT 20 5)";
const std::string kTwoSided = "10 0 1";

m3dFeatGenC item(const m3dPartC& part, const char* name)
{
    return part.getItems().findFeatureByName(name);
}

std::string on(const std::string& plane)
{
    return "(SKETCHON (PLANE \"" + plane + "\"))";
}

std::string absolutePlane(const std::string& name, const std::string& frame)
{
    return "(PLANE (NAME \"" + name + "\")" + frame + "(TYP (ABS_PLANE)))";
}

mzComStringC baseOf(const m3dPartC& part, const char* patternName)
{
    return item(part, patternName).as<m3dFeatPatternC>().getBaseFeatureRef().getName();
}

TEST(PatternExpansion, OfABodyCopiesItsSketchAndItsCosmeticSketch)
{
    const std::string before = disc("S", "(AT 0 0 0) (SKETCHON (FACE))") + extrusion("B", "S");
    const m3dPartC part = partWith(before + pattern("P", "B", kTwoPoints) + disc("Last"),
                                   excluding(R"("P" "Last")") + R"((COSDRAW (COSSKETCH (NAME "S_COSMETIC"))))");
    EXPECT_TRUE(item(part, "P").expand());

    EXPECT_TRUE(reads(part.getItems(), "(ITEMS " + before + absolutePlane("P Plane 1", "(AT 8 0 0)") +
                                           disc("P_SKETCH_1", "(AT 8 0 0)" + on("P Plane 1")) +
                                           disc("P_SKETCH_2", "(AT 18 5 0)" + on("P Plane 1")) +
                                           extrusion("B_1", "P_SKETCH_1") + extrusion("B_2", "P_SKETCH_2") +
                                           disc("Last") + ")"));
    EXPECT_EQ(excludedBy(part), "P Plane 1,P_SKETCH_1,P_SKETCH_2,B_1,B_2,Last");
    EXPECT_EQ(namesIn(part.getCosmeticDraws()), "S_COSMETIC,P_SKETCH_1_COSMETIC,P_SKETCH_2_COSMETIC");
    EXPECT_EQ(part.getCosmeticDraws().getCosSketchAt(2).getMatrix().origin(), (vectorC3d{18, 5, 0}));
}

TEST(PatternExpansion, KeepsTheDrawingOfALeftHandedCosmeticSketchInPlace)
{
    const m3dPartC part = partWith(disc("S") + extrusion("B", "S") + pattern("P", "B", "(POINT 10 0)"),
                                   R"((COSDRAW (COSSKETCH (NAME "S_COSMETIC") (FRAME 1 0 0  0 -1 0  0 0 1  0 0 0)
                                                          (COSSHAPES (SPOINT (POINT 4 5))))))");
    part.expandPatterns(Embedded::skip);

    const m3dCosSketchC copy = part.getCosmeticDraws().getCosSketchAt(1);
    EXPECT_TRUE(reads(copy.getMatrixObj(), "(AT 8 0 0)"));
    EXPECT_TRUE(reads(copy.getCosShapes(), "(COSSHAPES (SPOINT (POINT 4 -5)))"));
}

TEST(PatternExpansion, OfADrillingRenamesWithinEachHistory)
{
    const m3dPartC part = partWith(drilling("D") + pattern("P", "D", kTwoPoints));
    part.expandPatterns(Embedded::skip);

    EXPECT_EQ(namesIn(part.getItems()), "D,P_PLANE_0,P_DRILLING_0,P_DRILLING_1");
    EXPECT_TRUE(reads(item(part, "P_DRILLING_1").existingChild<metaObjectC>(u"STARTPOINT"), "(STARTPOINT 20 5 0)"));
    EXPECT_TRUE(reads(item(part, "P_DRILLING_1").getAlternateHistory(),
                      "(HISTORY " + disc("P_S_1", "(AT 18 5 0)" + on("P_PLANE_0")) +
                          R"((CUT (NAME "P_C_1") (TYP (EXTRUDE)) (USED "P_S_1") (PARAM 5 0 0))))"));
}

TEST(PatternExpansion, OfASweepCountsThroughAllSketches)
{
    const m3dPartC part = partWith(disc("A") + disc("B", "(AT 0 0 9)") + R"((SWEEP (NAME "W") (SWEEPSKLIST "A" "B")))" +
                                   pattern("P", "W", kTwoPoints));
    EXPECT_EQ(item(part, "P").as<m3dFeatPatternC>().getBaseSketch().getName(), "A");
    part.expandPatterns(Embedded::skip);

    EXPECT_EQ(namesIn(part.getItems()),
              "A,B,W,P_PLANE_0,P_PLANE_1,P_SKETCH_0,P_SKETCH_1,P_SKETCH_2,P_SKETCH_3,P_SWEEP_0,P_SWEEP_2");
    EXPECT_TRUE(
        reads(item(part, "P_SWEEP_2"), R"((SWEEP (NAME "P_SWEEP_2") (SWEEPSKLIST "P_SKETCH_2" "P_SKETCH_3")))"));
    EXPECT_TRUE(reads(item(part, "P_SKETCH_3"), disc("P_SKETCH_3", "(AT 18 5 9)" + on("P_PLANE_1"))));
}

TEST(PatternExpansion, ReusesOnlyAnEarlierPlaneThatFacesTheSameWay)
{
    const auto planeOfCopy = [](const std::string& before, const std::string& after) {
        const m3dPartC part =
            partWith(before + disc("S") + extrusion("B", "S") + pattern("P", "B", kTwoPoints) + after);
        part.expandPatterns(Embedded::skip);
        return item(part, "P_SKETCH_2").as<m3dSketchC>().getSketchOn().getPlaneName();
    };
    const std::string same = absolutePlane("Same", "(FRAME 0 1 0  -1 0 0  0 0 1  7 7 0)");
    const std::string others =
        absolutePlane("Above", "(AT 0 0 0.001)") + absolutePlane("Opposite", "(FRAME 1 0 0  0 -1 0  0 0 -1  0 0 0)");
    EXPECT_EQ(planeOfCopy(others + same, ""), "Same");
    EXPECT_EQ(planeOfCopy(others, same), "P Plane 1");
}

TEST(PatternExpansion, ReusesThePlaneOfAnotherPatternOnlyOnceItStandsBefore)
{
    const std::string items = disc("S") + extrusion("B", "S") + pattern("P", "B", "(POINT 10 0)") +
                              absolutePlane("Between", "(AT 0 0 1)") + pattern("Q", "B", "(POINT 10 0) (POINT 4 0 )");

    // From last to first, Q comes first and P has only S and B before it.
    const m3dPartC backwards = partWith(items);
    backwards.expandPatterns(Embedded::skip);
    EXPECT_EQ(namesIn(backwards.getItems()),
              "S,B,P Plane 1,P_SKETCH_1,B_1,Between,Q Plane 1,Q_SKETCH_1,Q_SKETCH_2,B_1,B_2");

    const m3dPartC forwards = partWith(items);
    EXPECT_EQ(expandPatternsOfDocument(forwards), 2);
    EXPECT_EQ(namesIn(forwards.getItems()), "S,B,P Plane 1,P_SKETCH_1,B_1,Between,Q_SKETCH_1,Q_SKETCH_2,B_1,B_2");
    EXPECT_EQ(item(forwards, "Q_SKETCH_2").as<m3dSketchC>().getSketchOn().getPlaneName(), "P Plane 1");
}

TEST(PatternExpansion, ALaterPatternReusesThePlaneOfAnEarlierOneWhateverOrderTheyAreExpandedIn)
{
    // R is expanded first, so the planes before it are gathered before P makes its plane.
    const m3dPartC part = partWith(disc("S") + extrusion("B", "S") + pattern("P", "B", "(POINT 10 0)") +
                                   pattern("Q", "B", "(POINT 10 0) (POINT 4 0 )") + pattern("R", "B", "(POINT 0 7)"));
    PatternListExpansion expansion(part.getItems());
    for (const char* name : {"R", "P", "Q"}) {
        m3dFeatPatternC pattern = item(part, name).as<m3dFeatPatternC>();
        EXPECT_TRUE(expansion.expand(pattern)) << name;
    }

    EXPECT_FALSE(item(part, "Q Plane 1").isValid());
    EXPECT_EQ(item(part, "Q_SKETCH_2").as<m3dSketchC>().getSketchOn().getPlaneName(), "P Plane 1");
}

TEST(PatternExpansion, APlaneIndexFindsWhatAComparisonWithEachPlaneWould)
{
    const auto frame = [](vectorC3d normal, vectorC3d origin) {
        Matrix4x4 result = Matrix4x4::translation(origin);
        result[8] = normal.x;
        result[9] = normal.y;
        result[10] = normal.z;
        return result;
    };
    const vectorC3d up{0, 0, 1};
    const m3dAbsPlaneC flat("Flat", frame(up, {0, 0, 0}));
    const m3dAbsPlaneC again("Again", frame(up, {3, 4, 0}));
    const m3dAbsPlaneC far("Far", frame({5e-9, 0, 1}, {1e6, 0, -0.005}));
    const m3dAbsPlaneC broken("Broken", frame({NAN, 0, 1}, {0, 0, 0}));
    PlaneIndex planes;
    planes.add(broken, {0, 0});
    planes.add(again, {2, 0});
    planes.add(flat, {1, 0});
    planes.add(far, {3, 0});

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::tuple<vectorC3d, vectorC3d, FeaturePlace, const char*> cases[] = {
        {up, {7, 7, 0}, PlaneIndex::kNoLimit, "Flat"},
        {up, {7, 7, 0}, {2, 0}, "Flat"},
        {up, {7, 7, 0}, {1, 0}, ""},
        // Across the border of a group of normals, and tilted far from the origin.
        {{-5e-9, 0, 1}, {0, 0, 5e-9}, PlaneIndex::kNoLimit, "Flat"},
        {{5e-9, 0, 1}, {1e6, 0, 0}, PlaneIndex::kNoLimit, "Flat"},
        {{5e-9, 0, 1}, {1e6, 0, 0}, {1, 0}, ""},
        {up, {0, 0, 0}, {1, 0}, ""},
        {up, {0, 0, 0}, {4, 0}, "Flat"},
        {{5e-9, 0, 1}, {1e6, 5, -0.005}, PlaneIndex::kNoLimit, "Far"},
        {{5e-9, 0, 1}, {1e6, 5, -0.005}, {3, 0}, ""},
        {up, {-1e6, 0, 0.005}, PlaneIndex::kNoLimit, "Far"},
        {{2e-8, 0, 1}, {0, 0, 0}, PlaneIndex::kNoLimit, ""},
        {{0, 0, -1}, {0, 0, 0}, PlaneIndex::kNoLimit, ""},
        {up, {0, 0, 2e-8}, PlaneIndex::kNoLimit, ""},
        {{nan, 0, 1}, {0, 0, 0}, PlaneIndex::kNoLimit, ""},
        {{0, 0, 1e300}, {0, 0, 0}, PlaneIndex::kNoLimit, ""},
        {up, {nan, 0, 0}, PlaneIndex::kNoLimit, ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [normal, origin, limit, name] = cases[i];
        const m3dPlaneC found = planes.findFirst(frame(normal, origin), limit);
        EXPECT_EQ(found.isValid() ? found.getName() : "", name) << "case " << i;
    }
}

TEST(PatternExpansion, LeavesAPatternThatItCannotReplace)
{
    const m3dPartC part =
        partWith(disc("S") + pattern("OfNothing", "Gone", kTwoPoints) + pattern("OfASketch", "S", kTwoPoints) +
                 pattern("Egg", "Hen", kTwoPoints) + pattern("Hen", "Egg", kTwoPoints));
    const std::string before = print(part);
    EXPECT_FALSE(item(part, "OfNothing").expand());
    EXPECT_EQ(expandPatternsOfDocument(part), 0);
    EXPECT_TRUE(part.getItems().expandPatterns());
    EXPECT_EQ(print(part), before);

    const auto loose = solid<m3dPartItemsC>("(ITEMS " + drilling("D") + pattern("P", "D", kTwoPoints) + ")");
    EXPECT_FALSE(loose.getLastFeature().expand());
    EXPECT_EQ(namesIn(loose), "D,P");
}

TEST(PatternExpansion, OfADocumentLetsALaterPatternRepeatACopy)
{
    const m3dPartC part = partWith(disc("S") + extrusion("B", "S") + pattern("P", "B", "(POINT 10 0)") +
                                   pattern("Q", "B_1", "(POINT 2 7)") + pattern("Empty", "B", ""));
    EXPECT_EQ(expandPatternsOfDocument(part), 3);
    EXPECT_EQ(namesIn(part.getItems()), "S,B,P Plane 1,P_SKETCH_1,B_1,Q_SKETCH_1,B_1_1");
    EXPECT_EQ(describe(allAxesOf(part)).back(), "(10 7 0) (10 7 5) 2");
}

TEST(AlternateHistory, TakesThePlaceOfADrillingForAllThatNamedIt)
{
    const auto onFace = [](const std::string& name) { return "(SKETCHON (FACE (NAME \"" + name + "\")))"; };
    const m3dPartC part = partWith(disc("First") + drilling("D") + pattern("P", "D", "") + pattern("Q", "D", "") +
                                       disc("OnD", onFace("D")) + disc("Elsewhere", onFace("B")),
                                   excluding(R"("D" "Q")"));
    EXPECT_TRUE(item(part, "D").expand());

    EXPECT_EQ(namesIn(part.getItems()), "First,S_ALT_D,C_ALT_D,P,Q,OnD,Elsewhere");
    EXPECT_EQ(item(part, "C_ALT_D").as<m3dFeatBodyC>().getUsedName(), "S_ALT_D");
    EXPECT_EQ(baseOf(part, "P"), "C_ALT_D");
    EXPECT_EQ(baseOf(part, "Q"), "C_ALT_D");
    EXPECT_TRUE(reads(item(part, "OnD"), disc("OnD", onFace("C_ALT_D"))));
    EXPECT_TRUE(reads(item(part, "Elsewhere"), disc("Elsewhere", onFace("B"))));
    EXPECT_EQ(excludedBy(part), "S_ALT_D,C_ALT_D,Q");
}

TEST(AlternateHistory, RenamesItsItemsOneAfterAnotherAsEachRenamingWould)
{
    // Renaming S makes a namesake of T, which the next renaming finds first; and the search for B finds the one within
    // A's history.
    const std::string history = disc("S") + disc("S_ALT_D") + R"((CUT (NAME "C") (USED "S")))" +
                                R"((SKETCH (NAME "A") (HISTORY (SKETCH (NAME "B")))) (SKETCH (NAME "B")))";
    const m3dPartC part =
        partWith(R"((DRILLING (NAME "D") (HISTORY )" + history + "))", excluding(R"("S" "D" "S_ALT_D")"));
    EXPECT_TRUE(item(part, "D").expand());

    EXPECT_EQ(namesIn(part.getItems()), "S_ALT_D_ALT_D,S_ALT_D,C_ALT_D,A_ALT_D,B");
    EXPECT_EQ(item(part, "C_ALT_D").as<m3dFeatBodyC>().getUsedName(), "S_ALT_D_ALT_D");
    EXPECT_EQ(namesIn(item(part, "A_ALT_D").getAlternateHistory()), "B_ALT_D");
    EXPECT_EQ(excludedBy(part), "S_ALT_D,S_ALT_D_ALT_D,S_ALT_D,C_ALT_D,A_ALT_D,B,S_ALT_D_ALT_D");
}

TEST(AlternateHistory, AnEmptyOneCountsAsAbsent)
{
    const m3dPartC part = partWith(R"((DRILLING (NAME "D")))");
    EXPECT_FALSE(item(part, "D").expand());
    EXPECT_TRUE(allAxesOf(part).empty());
    ASSERT_TRUE(item(part, "D").hasChild(u"HISTORY"));
    EXPECT_FALSE(item(part, "D").expand());
    EXPECT_EQ(namesIn(part.getItems()), "D");
}

TEST(AlternateHistory, WhatOnlyTheFeatureBuiltOnGoesWithIt)
{
    // The plane "Own" leads back to the sweep, and an unreadable reference must not cost the nameless feature its life.
    const m3dPartC part =
        partWith(R"((PLANE (NAME "Shared")) (PLANE (NAME "Own") (TYP (OFF_TO_PLANE)) (PARAM 0 1 "W")))" +
                 disc("A", on("Own")) + disc("B", on("Shared")) + disc("C", on("")) + "(WIDGET)" +
                 R"((SWEEP (NAME "W") (SWEEPSKLIST "A" "B" "C") (HISTORY )" + disc("H", on("Shared")) + "))");
    EXPECT_TRUE(item(part, "W").replaceByAlternateHistory());
    EXPECT_EQ(namesIn(part.getItems()), "Shared,,H_ALT_W");
}

TEST(AlternateHistory, ANamesakeStaysWithWhatItBuildsOn)
{
    const m3dPartC part = partWith(disc("A") + extrusion("D", "A") + drilling("D") + disc("B") + extrusion("D", "B"));
    EXPECT_TRUE(part.getItems().getFeatureAt(2).expand());
    EXPECT_EQ(namesIn(part.getItems()), "A,D,S_ALT_D,C_ALT_D,B,D");
}

TEST(Rewrites, LeaveAFeatureThatHasNoListForItsSuccessors)
{
    auto hole = solid<m3dFeatGenC>(drilling("D"));
    EXPECT_FALSE(hole.expand());
    EXPECT_TRUE(reads(hole, drilling("D")));

    const std::string chain = R"((SWEEP (NAME "W") (SWEEPSKLIST "A" "B" "C")))";
    const auto sweep = solid<m3dFeatSweepC>(chain);
    EXPECT_FALSE(sweep.splitIntoPairs());
    EXPECT_TRUE(reads(sweep, chain));
}

TEST(BodyNormalization, MovesTheSketchOfAnExtrusionToOneEnd)
{
    const m3dPartC part = partWith(disc("S", "(AT 0 0 5) (SKETCHON (FACE))") + extrusion("B", "S", kTwoSided));
    EXPECT_TRUE(part.getItems().normalizeBodyFeatures());
    EXPECT_TRUE(reads(part.getItems(), "(ITEMS " + absolutePlane("S_CPY", "(AT 0 0 -5)") +
                                           disc("S", "(AT 0 0 -5)" + on("S_CPY")) +
                                           extrusion("B", "S", "20 0 0", "(EXTDFTANGLE)") + ")"));
}

TEST(BodyNormalization, TurnsTheSketchOfARevolutionToOneEnd)
{
    const std::string centre = "(CENTER (POINT 1 0) (POINT 1 4))";
    const m3dPartC part = partWith(disc("S", centre) + R"((CUT (NAME "R") (TYP (ROTATE)) (USED "S") (PARAM 90 0 1)))");
    EXPECT_TRUE(item(part, "R").as<m3dFeatBodyC>().normalize());

    const std::string frame = "(FRAME 0 0 -1  0 1 0  1 0 0  1 0 1)";
    EXPECT_TRUE(reads(part.getItems(), "(ITEMS " + absolutePlane("S_CPY", frame) +
                                           disc("S", centre + frame + on("S_CPY")) +
                                           R"((CUT (NAME "R") (TYP (ROTATE)) (USED "S") (PARAM 180 1 0))))"));
}

TEST(BodyNormalization, MovesACopyOfASketchThatOthersUse)
{
    const m3dPartC part =
        partWith(disc("S") + disc("S_CPY1") + extrusion("B", "S", kTwoSided) + extrusion("C", "S", "3 0 1") +
                 disc("T") + extrusion("D", "T", kTwoSided) + R"((SWEEP (NAME "W") (SWEEPSKLIST "T")))");
    EXPECT_TRUE(part.getItems().normalizeBodyFeatures());
    EXPECT_EQ(namesIn(part.getItems()), "S_CPY,S,S_CPY2_CPY,S_CPY2,S_CPY1,B,C,T,T_CPY3_CPY,T_CPY3,D,W");
    EXPECT_EQ(describe(allAxesOf(part)),
              (AxisTexts{"(2 0 -10) (2 0 10) 2", "(2 0 -3) (2 0 3) 2", "(2 0 -10) (2 0 10) 2"}));
    EXPECT_TRUE(reads(item(part, "T"), disc("T")));
}

TEST(BodyNormalization, SplitsADraftedExtrusionWithAllItsPatterns)
{
    const std::string draft = "(EXTDFTANGLE 2)";
    const m3dPartC part =
        partWith(disc("S") + extrusion("B", "S", kTwoSided, draft) + pattern("P", "B", "") + pattern("Q", "B", ""));
    EXPECT_TRUE(part.getItems().normalizeBodyFeatures());
    EXPECT_TRUE(reads(part.getItems(), "(ITEMS " + disc("S") + disc("S_CPY") + extrusion("B", "S", "10 0 0", draft) +
                                           extrusion("B_CPY", "S_CPY", "10 1 0", draft) + pattern("P", "B", "") +
                                           pattern("P_CPY", "B_CPY", "") + pattern("Q", "B", "") +
                                           pattern("Q_CPY", "B_CPY", "") + ")"));
}

TEST(BodyNormalization, LeavesWhatItCannotRewrite)
{
    const std::string revolution = R"((BASE (TYP (ROTATE)) (USED "S") (PARAM 90 0 1)))";
    for (const std::string& items : {
             disc("S") + extrusion("OneSided", "S", "10 1 0"),
             extrusion("WithoutSketch", "S", kTwoSided),
             extrusion("ItsOwnSketch", "ItsOwnSketch", kTwoSided),
             disc("S") + revolution,
             disc("S", "(AT 0 0 0) (CENTER (POINT 1 1) (POINT 1 1))") + revolution,
         }) {
        const m3dPartC part = partWith(items);
        EXPECT_FALSE(part.getItems().normalizeBodyFeatures()) << items;
        EXPECT_TRUE(reads(part.getItems(), "(ITEMS " + items + ")"));
    }

    const auto history =
        solid<m3dFeatAlternateHistoryC>("(HISTORY " + disc("S") + extrusion("B", "S", kTwoSided) + ")");
    EXPECT_FALSE(history.normalizeBodyFeatures());
}

TEST(BodyNormalization, RewritesOnlyTheSelectedKinds)
{
    const std::string items = disc("E") + extrusion("Plain", "E", kTwoSided) + disc("D") +
                              extrusion("Drafted", "D", kTwoSided, "(EXTDFTANGLE 2)") +
                              disc("R", "(CENTER (POINT 0 0) (POINT 0 1))") +
                              R"((BASE (NAME "Turned") (TYP (ROTATE)) (USED "R") (PARAM 90 0 1)))";
    const std::pair<std::uint32_t, std::string> cases[] = {
        {BodySelection::kDraftedExtrusions, "E,Plain,D,D_CPY,Drafted,Drafted_CPY,R,Turned"},
        {BodySelection::kExtrusions, "E_CPY,E,Plain,D,D_CPY,Drafted,Drafted_CPY,R,Turned"},
        {BodySelection::kRevolutions, "E,Plain,D,Drafted,R_CPY,R,Turned"},
    };
    for (const auto& [selection, names] : cases) {
        const m3dPartC part = partWith(items);
        part.getItems().normalizeBodyFeatures(selection);
        EXPECT_EQ(namesIn(part.getItems()), names);
    }
}

TEST(SweepNormalization, MakesAChainOfPairs)
{
    const m3dPartC part = partWith(R"((SWEEP (NAME "W") (SWEEPSKLIST "A" "B" "C" "D") (COLOR 3))
                                      (SWEEP (NAME "V") (SWEEPSKLIST "A" "B")))");
    EXPECT_TRUE(part.getItems().normalizeSweeps());
    EXPECT_FALSE(part.getItems().normalizeSweeps());
    EXPECT_TRUE(reads(part.getItems(), R"((ITEMS (SWEEP (NAME "W") (SWEEPSKLIST "A" "B") (COLOR 3))
                                                 (SWEEP (NAME "W1_CPY") (SWEEPSKLIST "B" "C") (COLOR 3))
                                                 (SWEEP (NAME "W2_CPY") (SWEEPSKLIST "C" "D") (COLOR 3))
                                                 (SWEEP (NAME "V") (SWEEPSKLIST "A" "B"))))"));
}

} // namespace
} // namespace ovarin
