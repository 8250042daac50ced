// The axes of features, and the names by which features refer to each other.

#include "libs/model3d/features/Bodies.h"
#include "libs/model3d/features/Planes.h"
#include "libs/model3d/features/m3dFeatDrillingC.h"
#include "libs/model3d/patterns/m3dFeatPatternC.h"
#include "tests/libs/model3d/Solids.h"

namespace ovarin {
namespace {

using namespace test;

// An axis is written as its start, its end and its diameter, so a circle of radius 1 ends in 2.
struct AxisCase {
    std::string items;
    AxisTexts axes;
};

// The whole list is compared, so the order of the axes matters, and an empty list states that the
// items must give none.
void expectAxes(std::initializer_list<AxisCase> cases)
{
    for (const AxisCase& c : cases)
        EXPECT_EQ(describe(allAxesOf(partWith(c.items))), c.axes) << c.items;
}

TEST(Axes, OfAnExtrusionRunThroughItsCircles)
{
    const std::string twoCircles = disc("S", "(LOOP (CIRCLE (POINT 7 8) (RAD 3)))");
    const std::string cut = R"((CUT (TYP (EXTRUDE)) (USED "S") (PARAM 5 0 0)))";
    // The sketch's frame places the circle: (10, 20, 30) plus 2 along Y is (10, 22, 30). In PARAM
    // the second value reverses the direction and the third makes it run both ways. With two
    // circles the base gives two axes, but the cut just that of the later circle. A loop that
    // holds more than its circle gives none.
    expectAxes({
        {disc("S", "(FRAME 0 1 0  0 0 1  1 0 0  10 20 30)") + extrusion("B", "S"), {"(10 22 30) (15 22 30) 2"}},
        {disc("S") + extrusion("B", "S", "5 1 0"), {"(2 0 0) (2 0 -5) 2"}},
        {disc("S") + extrusion("B", "S", "5 1 1"), {"(2 0 -5) (2 0 5) 2"}},
        {twoCircles + extrusion("B", "S"), {"(2 0 0) (2 0 5) 2", "(7 8 0) (7 8 5) 6"}},
        {twoCircles + cut, {"(7 8 0) (7 8 5) 6"}},
        {disc("S") + cut, {"(2 0 0) (2 0 5) 2"}},
        {R"((SKETCH (NAME "S") (LOOP (CIRCLE (RAD 1)) (LINE)) (LOOP (ARC))))" + cut, {}},
        {extrusion("B", "Missing"), {}},
        {drilling("D"), {"(2 0 0) (2 0 5) 2"}},
    });
}

TEST(Axes, OfARevolutionEncloseItsProfile)
{
    // The sketch lies at z = 7, which shows that the axis is carried from the sketch into space.
    const auto revolved = [](const std::string& content) {
        return R"((SKETCH (NAME "S") (AT 0 0 7))" + content + R"() (BASE (TYP (ROTATE)) (USED "S")))";
    };
    const std::string yAxis = "(CENTER (POINT 0 0) (POINT 0 1))";
    const std::string box = "(LOOP (LINE (POINT 1 0) (POINT 3 5)))";
    const std::string halfDisc = "(LOOP (LINE (POINT 0 -1) (POINT 0 1)) (ARC (POINT 0 1) (POINT 1 0) (POINT 0 -1)))";
    // The corners of the profile's box are measured, not the ends of its lines. About the
    // diagonal, the corner (1, 5) lies 4 / sqrt(2) away, which gives the diameter 5.65685, while
    // the line's own end (3, 5) is nearer. A profile that touches its axis gives none; moved off
    // by 0.001, the half disc gives 2 * 1.001.
    expectAxes({
        {revolved(yAxis + box), {"(0 5 7) (0 0 7) 6"}},
        {revolved("(CENTER (POINT 0 0) (POINT 1 1))" + box), {"(0.5 0.5 7) (4 4 7) 5.65685"}},
        {revolved(yAxis + "(LOOP)" + box), {"(0 5 7) (0 0 7) 6"}},
        {revolved(yAxis + "(LOOP)"), {}},
        {revolved(box), {}},
        {revolved("(CENTER (POINT 1 1) (POINT 1 1))" + box), {}},
        {revolved(yAxis + halfDisc), {}},
        {revolved("(CENTER (POINT -0.001 0) (POINT -0.001 1))" + halfDisc), {"(-0.001 1 7) (-0.001 -1 7) 2.002"}},
    });
}

TEST(Axes, OfAPatternAreThoseOfItsCopies)
{
    const std::string points = "(POINT 10 0) (POINT 20 5)";
    // The original comes first, then the copies from the last point to the first.
    const AxisTexts axes{"(2 0 0) (2 0 5) 2", "(20 5 0) (20 5 5) 2", "(10 0 0) (10 0 5) 2"};
    expectAxes({
        {disc("S") + extrusion("B", "S") + pattern("P", "B", points), axes},
        {drilling("D") + pattern("P", "D", points), axes},
        {pattern("P", "P", points), {}},
    });

    const m3dPartC part = partWith(disc("S") + extrusion("B", "S") + pattern("P", "B", points));
    const std::string before = print(part);
    m3dFeatureAxisListT found;
    // The pattern itself answers for its two copies, not for the original, and must not put them
    // into the part to find their axes.
    EXPECT_EQ(part.getItems().getLastFeature().collectAxes(found), 2);
    EXPECT_EQ(print(part), before);
}

TEST(Names, TheSearchEntersEachHistoryBeforeTheNextFeature)
{
    // The drilling's history holds a feature named C as well. It is found before the extrusion C
    // that follows, as its subtractive kind shows; names are matched by case.
    const m3dPartC part = partWith(disc("A") + drilling("D") + extrusion("C", "A"));
    EXPECT_EQ(part.getItems().findFeatureByName("C").getBodyKind(), BodyKind::subtractive);
    EXPECT_EQ(part.getItems().findFeatureByName("D").getBodyKind(), BodyKind::none);
    EXPECT_FALSE(part.getItems().findFeatureByName("c").isValid());
}

/// One feature of each kind that refers to `name`; the sketch on a face refers to "A" in any case.
std::string featuresReferringTo(const std::string& name)
{
    const std::string quoted = '"' + name + '"';
    // The expected names and counts in the tests below follow the order and number of references
    // here, so a new entry changes them as well.
    return extrusion("B", name) + "(PLANE (TYP (OFF_TO_PLANE)) (PARAM 1 4 " + quoted + "))" +
           "(PLANE (TYP (ROT_TO_PLANE)) (PARAM 30 " + quoted + " (PA_Z)))" + "(SKETCH (SKETCHON (PLANE " + quoted +
           ")))" + R"((SKETCH (SKETCHON (FACE (NAME "A")))))" + "(SWEEP (SWEEPSKLIST " + quoted + " \"Other\" " +
           quoted + "))" + pattern("P", name, "", "(SKETCHON (PLANE " + quoted + "))") +
           "(DRILLING (HISTORY (WIDGET (HISTORY " + extrusion("H", name) + "))))";
}

TEST(Names, EveryKindOfFeatureTellsWhatItBuildsOn)
{
    const m3dPartC part = partWith(R"((PLANE (NAME "X")))" + featuresReferringTo("X"));
    FeatureNames names;
    // The names gather in one list over all calls, with repeats kept. The plane X refers to
    // nothing and still answers true, since its kind is known.
    for (const m3dFeatGenC& feature : part.getItems())
        EXPECT_TRUE(feature.getReferencedFeatures(names));
    EXPECT_EQ(names, FeatureNames({"X", "X", "X", "X", "A", "X", "Other", "X", "X"}));
}

TEST(Names, RenamingReachesEveryReferenceButAFace)
{
    const auto list = solid<m3dPartItemsC>("(ITEMS " + featuresReferringTo("A") + ")");
    // Single references are counted, not features: the sweep counts twice, and so does the
    // pattern, once for its base and once for its sketch's plane. The extrusion deep in the
    // drilling's history is the ninth.
    EXPECT_EQ(list.renameReferencedFeature("A", "Z"), 9);
    EXPECT_TRUE(reads(list, "(ITEMS " + featuresReferringTo("Z") + ")"));
}

TEST(Names, ARenamedFeatureKeepsItsUsersAndItsDetailLevels)
{
    const m3dPartC part = partWith(disc("S") + extrusion("B", "S"), excluding(R"("S" "B" "S" "X")"));
    // No feature is called X, so nothing is renamed, and the X in the detail levels must stay as
    // well.
    EXPECT_FALSE(part.getItems().renameFeature("X", "Y"));
    EXPECT_TRUE(part.getItems().renameFeature("S", "T"));
    EXPECT_EQ(part.getItems().getLastFeature().as<m3dFeatBodyC>().getProfileSketch().getName(), "T");
    // Of the two S entries only the later one follows the feature to its new name.
    EXPECT_EQ(excludedBy(part), "S,B,T,X");
}

TEST(Planes, MalformedParametersAreReadAsFarAsTheyGoAndRebuiltOnWriting)
{
    const auto turned = solid<m3dRotPlaneC>(R"((PLANE (PARAM 30 "Top" (PA_W))))");
    PlaneRotation rotation;
    // The unknown axis makes the read fail, but the reference that stands before it is already
    // filled in, so a caller that ignores the result may see partial values.
    EXPECT_FALSE(turned.getParam().read(rotation));
    EXPECT_EQ(rotation.reference, "Top");
    turned.setRotation({45.0, "Side", PlaneAxis::y});
    EXPECT_TRUE(reads(turned, R"((PLANE (PARAM 45 "Side" (PA_Y)) (TYP (ROT_TO_PLANE))))"));

    // The parameter list is too short to hold a reference. Writing an offset completes it and adds
    // the type that the plane lacked.
    const auto shifted = solid<m3dOffsetPlaneC>("(PLANE (PARAM 1 2))");
    shifted.setOffset({true, 4.0, "Top"});
    EXPECT_TRUE(reads(shifted, R"((PLANE (PARAM 1 4 "Top") (TYP (OFF_TO_PLANE))))"));
}

TEST(Drilling, TheLastElementOfAMatrixScalesIt)
{
    const auto hole = solid<m3dFeatDrillingC>("(DRILLING (STARTPOINT 1 2 3) (DEPTH 7) (COUNTERSINKDEPTH 1))");
    Matrix4x4 matrix = kTurn;
    // The last element multiplies and does not divide: the start point becomes 2 * (8, 21, 33),
    // and both depths double with it. A copy is changed because kTurn is shared.
    matrix[15] = 2.0;
    hole.transform(matrix);
    EXPECT_EQ(hole.getStartPoint(), (vectorC3d{16, 42, 66}));
    EXPECT_EQ(hole.getDepth(), 14.0);
    EXPECT_EQ(hole.getCountersinkDepth(), 2.0);
}

TEST(Pattern, PlacementTurnsAboutTheCentreOnlyWhereThatGivesAnAngle)
{
    struct Case {
        std::string basePoint;
        std::string centre;
        vectorC2d target;
        std::string motion;
    };
    // The sketch's x and y are the document's y and z.
    const std::string frame = "(FRAME 0 1 0  0 0 1  1 0 0  10 0 0)";
    // The base point (10, 3, 1) is (3, 1) in the sketch. Without a centre it is shifted by (-2,
    // 2). About (1, 1) it lies at (2, 0) and its target at (0, 2), which gives a quarter turn. The
    // point at x = 14 is also brought back by 4 into the sketch's plane. Where base or target is
    // the centre itself there is no angle, and a plain shift remains.
    const Case cases[] = {
        {"10 3 1", "", {1, 3}, "(AT 0 -2 2)"},
        {"10 3 1", "(FPSKETCHROTCP 1 1)", {1, 3}, "(FRAME 1 0 0  0 0 1  0 -1 0  0 2 0)"},
        {"14 3 1", "(FPSKETCHROTCP 1 1)", {1, -1}, "(FRAME 1 0 0  0 0 -1  0 1 0  -4 0 2)"},
        {"10 1 3", "(FPSKETCHROTCP 1 1)", {1, 1}, "(AT 0 0 -2)"},
        {"10 1 1", "(FPSKETCHROTCP 1 1)", {1, 3}, "(AT 0 0 2)"},
    };
    for (const Case& c : cases) {
        const auto repeat = solid<m3dFeatPatternC>("(FEATPATTERN (FPBASEFEAT (POINT3D " + c.basePoint + "))" +
                                                   "(FPSKETCH " + frame + c.centre + "))");
        // The matrix is put into a node so that it can be compared as text, like the rest.
        const auto motion = metaObjectC::create<mObjMatrix4x4C>();
        motion.set(repeat.computePlacement(c.target));
        EXPECT_TRUE(reads(motion, c.motion)) << c.basePoint;
    }
}

} // namespace
} // namespace ovarin
