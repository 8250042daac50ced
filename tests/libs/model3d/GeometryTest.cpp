// Scaling, moving and mirroring each kind of node, reached only by its key.

#include "libs/model3d/meshes/mMeshDocC.h"
#include "tests/libs/model3d/Solids.h"

namespace ovarin {
namespace {

using namespace test;

struct Change {
    std::string before;
    std::string after;
};

// By default the object is seen just as a general geometry node, so the operation has to find the
// right code by the node's key. Meshes name their own interface instead.
template <class Interface = m3dGeomOpBaseC, class Operation>
void expectChanges(Operation operation, std::initializer_list<Change> changes)
{
    for (const Change& change : changes) {
        // Every change reads a new object, so no case can see the result of an earlier one. The
        // whole text is compared, which also catches fields that should have stayed or were added.
        const auto object = solid<Interface>(change.before);
        operation(object);
        EXPECT_TRUE(reads(object, change.after));
    }
}

void doubleSize(const m3dGeomOpBaseC& object)
{
    EXPECT_TRUE(object.scale(2.0)) << print(object);
}

auto transformBy(const Matrix4x4& matrix)
{
    // The matrix is captured by value, so the returned operation does not depend on the argument's
    // lifetime.
    return [matrix](const m3dGeomOpBaseC& object) { EXPECT_TRUE(object.transform(matrix)) << print(object); };
}

std::string marking(const std::string& point)
{
    return "(ANNOTATIONSETS (ANNOTATIONSETPOINT (ANNOTATIONPOINT (POINT3D " + point + "))))";
}

/// The fields that every feature may have, each holding this point.
std::string extras(const std::string& point)
{
    // The second marking sits inside a feature of the history, so an operation that stops at the
    // feature itself leaves it behind and fails.
    return marking(point) + "(HISTORY (SWEEP " + marking(point) + "))";
}

/// Where kTurn takes (AT 1 2 3).
const std::string kTurned = "(FRAME 0 1 0  -1 0 0  0 0 1  8 21 33)";

TEST(Scale, Features)
{
    // Lengths double, while flags, angles and directions stay: an extrusion's 5 becomes 10, but a
    // rotation's 90 is an angle. For planes the 4 is an offset and doubles, and the 30 is a turn
    // and does not. A frame that cannot be read is replaced by one at the origin, and an offset
    // without its reference name is left alone.
    expectChanges(
        doubleSize,
        {
            {"(CUT (TYP (EXTRUDE)) (PARAM 5 1 0) (EXTDFTANGLE 3)" + extras("1 2 3") + ")",
             "(CUT (TYP (EXTRUDE)) (PARAM 10 1 0) (EXTDFTANGLE 3)" + extras("2 4 6") + ")"},
            {"(BASE (TYP (ROTATE)) (PARAM 90 0 1))", "(BASE (TYP (ROTATE)) (PARAM 90 0 1))"},
            {R"((PLANE (TYP (OFF_TO_PLANE)) (AT 1 2 3) (PARAM 1 4 "Top")))",
             R"((PLANE (TYP (OFF_TO_PLANE)) (AT 2 4 6) (PARAM 1 8 "Top")))"},
            {R"((PLANE (TYP (ROT_TO_PLANE)) (AT 1 2 3) (PARAM 30 "Top" (PA_Y))))",
             R"((PLANE (TYP (ROT_TO_PLANE)) (AT 2 4 6) (PARAM 30 "Top" (PA_Y))))"},
            {"(PLANE (TYP (OFF_TO_PLANE)) (MAT 7) (PARAM 1 4))", "(PLANE (TYP (OFF_TO_PLANE)) (AT 0 0 0) (PARAM 1 4))"},
            {"(DRILLING (DEPTH 10) (DIAMETER 5) (STARTPOINT 1 2 3) (DIRECTION 0 0 -1) (ENDCOUNTERBOREDEPTH 2))",
             "(DRILLING (DEPTH 20) (DIAMETER 10) (STARTPOINT 2 4 6) (DIRECTION 0 0 -1) (ENDCOUNTERBOREDEPTH 4))"},
        });
}

TEST(Scale, SketchesAndPatternsTakeTheirAnnotationsAndHistoriesAlong)
{
    // The frame, the centre line, the shapes and the face's point double together, or the sketch
    // would drift from its face; the face's normal stays. In the pattern, scaling also creates the
    // frame and the SKETCHON that the text left out.
    expectChanges(
        doubleSize,
        {
            {"(SKETCH (AT 1 2 3) (CENTER (POINT 0 1) (POINT 0 2)) (SKETCHON (FACE (POINT3D 1 1 1) (VEC3D 0 0 1)))"
             "(LOOP (CIRCLE (POINT 1 2) (RAD 3))) (LOOP (SPOINT (POINT 4 5))) (SKETCHSHAPECOL (SPOINT (POINT 6 7)))" +
                 extras("1 2 3") + ")",
             "(SKETCH (AT 2 4 6) (CENTER (POINT 0 2) (POINT 0 4)) (SKETCHON (FACE (POINT3D 2 2 2) (VEC3D 0 0 1)))"
             "(LOOP (CIRCLE (POINT 2 4) (RAD 6))) (LOOP (SPOINT (POINT 8 10))) (SKETCHSHAPECOL (SPOINT (POINT 12 "
             "14)))" +
                 extras("2 4 6") + ")"},
            {"(FEATPATTERN (FPBASEFEAT (POINT3D 1 2 3)) (FPSKETCH (FPSKETCHPOINTS (POINT 4 5)) (FPSKETCHROTCP 6 7))" +
                 extras("1 2 3") + ")",
             "(FEATPATTERN (FPBASEFEAT (POINT3D 2 4 6))"
             "(FPSKETCH (FPSKETCHPOINTS (POINT 8 10)) (FPSKETCHROTCP 12 14) (AT 0 0 0) (SKETCHON))" +
                 extras("2 4 6") + ")"},
        });
}

TEST(Scale, Annotations)
{
    // A NOTE within a set is no annotation of a known kind, so its point stays. In a thread the
    // measures and the points double but the axis direction does not. An empty thread
    // specification still counts as handled.
    expectChanges(
        doubleSize,
        {
            {"(ANNOTATIONSETS (ANNOTATIONSETFACE (ANNOTATIONFACE (POINT3D 1 2 3) (VEC3D 0 1 0)))"
             "(ANNOTATIONSETEDGE (ANNOTATIONEDGE (POINT3D 4 5 6)) (NOTE (POINT3D 1 1 1))))",
             "(ANNOTATIONSETS (ANNOTATIONSETFACE (ANNOTATIONFACE (POINT3D 2 4 6) (VEC3D 0 1 0)))"
             "(ANNOTATIONSETEDGE (ANNOTATIONEDGE (POINT3D 8 10 12)) (NOTE (POINT3D 1 1 1))))"},
            {"(ANNOTATIONSETTHREAD (ANNOTATIONTHREAD (ANNOTATIONTHREADSPEC (ANYTHREAD (THLEN 1) (THDIA 2) (THPITCH 3)"
             "(THFEATDIA 4) (ANNOTHAXISDIR 0 0 1) (ANNOTHAXISPNT 1 0 0) (ANNOTHDIASTARTPNT 2 0 0) (ANNOTHDIAENDPNT 3 0 "
             "0)"
             "(ANNOFTDIASTARTPNT 4 0 0) (ANNOFTDIAENDPNT 5 0 0)))))",
             "(ANNOTATIONSETTHREAD (ANNOTATIONTHREAD (ANNOTATIONTHREADSPEC (ANYTHREAD (THLEN 2) (THDIA 4) (THPITCH 6)"
             "(THFEATDIA 8) (ANNOTHAXISDIR 0 0 1) (ANNOTHAXISPNT 2 0 0) (ANNOTHDIASTARTPNT 4 0 0) (ANNOTHDIAENDPNT 6 0 "
             "0)"
             "(ANNOFTDIASTARTPNT 8 0 0) (ANNOFTDIAENDPNT 10 0 0)))))"},
            {"(ANNOTATIONTHREADSPEC)", "(ANNOTATIONTHREADSPEC)"},
        });
}

TEST(Scale, Documents)
{
    // A tool's part is scaled but the tool's own frame is not, whereas a member's frame is scaled
    // along with its document. A mate's FREEVAL doubles just where there is no VALUE beside it: 2
    // stays next to VALUE 1, while the lone 5 becomes 10. Lists that a nested document lacks are
    // created on the way.
    expectChanges(
        doubleSize,
        {
            {"(PART (ITEMS (SWEEP " + marking("1 2 3") + ")) (PARTCONSTITEMS (PLANE (TYP (ABS_PLANE)) (AT 1 2 3)))" +
                 marking("1 2 3") +
                 "(CONNECT (CONNPOINT (AT 1 2 3))) (BBOX3D (POINTS3D (POINT3D 1 2 3)))"
                 "(COSDRAW (COSSKETCH (AT 1 2 3) (COSSHAPES (CENTER (POINT 0 1) (POINT 2 3)))))"
                 "(TOOLDOCS (TOOLDOC (AT 1 2 3) (PART " +
                 marking("1 2 3") + "))))",
             "(PART (ITEMS (SWEEP " + marking("2 4 6") + ")) (PARTCONSTITEMS (PLANE (TYP (ABS_PLANE)) (AT 2 4 6)))" +
                 marking("2 4 6") +
                 "(CONNECT (CONNPOINT (AT 2 4 6))) (BBOX3D (POINTS3D (POINT3D 2 4 6)))"
                 "(COSDRAW (COSSKETCH (AT 2 4 6) (COSSHAPES (CENTER (POINT 0 2) (POINT 4 6))) (SKETCHON)))"
                 "(TOOLDOCS (TOOLDOC (AT 1 2 3) (PART " +
                 marking("2 4 6") + "(ITEMS) (TOOLDOCS)))))"},
            {"(ASSEMBLY (MEMBER (AT 1 2 3) (ASSEMBLY (MEMBER (AT 4 5 6)))) (CONNECT (CONNPOINT (AT 1 2 3)))"
             "(MATES (TRANSZ (VALUE 1) (FREEVAL 2) (MINVAL 3) (MAXVAL 4)) (TRANSZ (FREEVAL 5)))"
             "(BBOX3D (POINTS3D (POINT3D 1 2 3))))",
             "(ASSEMBLY (MEMBER (AT 2 4 6) (ASSEMBLY (MEMBER (AT 8 10 12)) (MATES))) (CONNECT (CONNPOINT (AT 2 4 6)))"
             "(MATES (TRANSZ (VALUE 2) (FREEVAL 2) (MINVAL 6) (MAXVAL 8)) (TRANSZ (FREEVAL 10)))"
             "(BBOX3D (POINTS3D (POINT3D 2 4 6))))"},
        });
}

TEST(Transform, Features)
{
    // The matrix turns (x, y) to (-y, x) and adds (10, 20, 30), so (1, 2, 3) goes to (8, 21, 33).
    // Directions are turned without the shift. An offset plane becomes an absolute one, because
    // its old reference no longer tells where it lies. Shapes within a sketch stay, since the
    // frame moves them. A drilling's direction is brought to length 1, a zero orientation stays
    // zero, and missing measures are written as 0.
    expectChanges(
        transformBy(kTurn),
        {
            {"(BASE (PARAM 5 0 0)" + extras("1 2 3") + ")", "(BASE (PARAM 5 0 0)" + extras("8 21 33") + ")"},
            {R"((PLANE (TYP (OFF_TO_PLANE)) (AT 1 2 3) (PARAM 1 4 "Top")))",
             "(PLANE (TYP (ABS_PLANE))" + kTurned + R"((PARAM 1 4 "Top")))"},
            {"(SKETCH (AT 1 2 3) (SKETCHON (FACE (POINT3D 1 2 3) (VEC3D 2 0 0))) (LOOP (SPOINT (POINT 4 5)))" +
                 extras("1 2 3") + ")",
             "(SKETCH " + kTurned + "(SKETCHON (FACE (POINT3D 8 21 33) (VEC3D 0 2 0))) (LOOP (SPOINT (POINT 4 5)))" +
                 extras("8 21 33") + ")"},
            {"(FEATPATTERN (FPBASEFEAT (POINT3D 1 2 3)) (FPSKETCH (AT 1 2 3) (FPSKETCHPOINTS (POINT 4 5)))" +
                 extras("1 2 3") + ")",
             "(FEATPATTERN (FPBASEFEAT (POINT3D 8 21 33)) (FPSKETCH " + kTurned + "(FPSKETCHPOINTS (POINT 4 5)))" +
                 extras("8 21 33") + ")"},
            {"(DRILLING (STARTPOINT 1 2 3) (DIRECTION 4 0 0) (ORIENTATION 0 0 0) (DEPTH 7) (DIAMETER 5))",
             "(DRILLING (STARTPOINT 8 21 33) (DIRECTION 0 1 0) (ORIENTATION 0 0 0) (DEPTH 7) (DIAMETER 5)"
             "(COUNTERBOREDEPTH 0) (COUNTERBOREDIAMETER 0) (COUNTERSINKDEPTH 0)"
             "(ENDCOUNTERSINKDEPTH 0) (ENDCOUNTERBOREDEPTH 0) (ENDCOUNTERBOREDIAMETER 0))"},
        });
}

TEST(Transform, Annotations)
{
    // An edge without a point is moved as if it lay at the origin. Unlike a drilling's direction,
    // the vectors here keep their length of 2.
    expectChanges(
        transformBy(kTurn),
        {
            {"(ANNOTATIONFACE (POINT3D 1 2 3) (VEC3D 2 0 0))", "(ANNOTATIONFACE (POINT3D 8 21 33) (VEC3D 0 2 0))"},
            {"(ANNOTATIONEDGE)", "(ANNOTATIONEDGE (POINT3D 10 20 30))"},
            {"(ANNOTATIONTHREAD (ANNOTATIONTHREADSPEC (ANNOTATIONCONTHREADSPEC (THLEN 1) (ANNOTHAXISDIR 2 0 0)"
             "(ANNOTHAXISPNT 1 0 0) (ANNOTHDIASTARTPNT 2 0 0) (ANNOTHDIAENDPNT 3 0 0)"
             "(ANNOFTDIASTARTPNT 4 0 0) (ANNOFTDIAENDPNT 5 0 0))))",
             "(ANNOTATIONTHREAD (ANNOTATIONTHREADSPEC (ANNOTATIONCONTHREADSPEC (THLEN 1) (ANNOTHAXISDIR 0 2 0)"
             "(ANNOTHAXISPNT 10 21 30) (ANNOTHDIASTARTPNT 10 22 30) (ANNOTHDIAENDPNT 10 23 30)"
             "(ANNOFTDIASTARTPNT 10 24 30) (ANNOFTDIAENDPNT 10 25 30))))"},
        });
}

TEST(Transform, APartMovesAllButItsConstructionItems)
{
    // Both the text before and the text after come from this function, so what is written in it as
    // a fixed value is expected to stay: the construction plane and the tool's frame. Scaling, by
    // contrast, does change the construction items.
    const auto part = [](const std::string& frame, const std::string& point) {
        return "(PART (ITEMS (SWEEP " + marking(point) + ")) (PARTCONSTITEMS (PLANE (AT 1 2 3)))" + marking(point) +
               "(CONNECT (CONNPOINT " + frame + ")) (COSDRAW (COSSKETCH " + frame + "))" +
               "(BBOX3D (POINTS3D (POINT3D " + point + ")))" + "(TOOLDOCS (TOOLDOC (AT 1 2 3) (PART (ITEMS)" +
               marking(point) + "))))";
    };
    expectChanges(transformBy(kTurn), {{part("(AT 1 2 3)", "1 2 3"), part(kTurned, "8 21 33")}});
}

TEST(Transform, AMemberMovesOnceByItsFrame)
{
    const std::string part = "(PART " + marking("1 2 3") + ")";
    // Moving both the frame and the part inside it would displace the part twice, so just the
    // frame changes. A member without a frame is taken to stand at the origin and receives the
    // matrix itself.
    expectChanges(transformBy(kTurn),
                  {
                      {"(MEMBER (AT 1 2 3)" + part + ")", "(MEMBER " + kTurned + part + ")"},
                      {"(ASSEMBLY (MEMBER (AT 1 2 3)" + part + ") (MEMBER) (CONNECT (CONNPOINT (AT 1 2 3)))" +
                           "(BBOX3D (POINTS3D (POINT3D 1 2 3))))",
                       "(ASSEMBLY (MEMBER " + kTurned + part + ") (MEMBER (FRAME 0 1 0  -1 0 0  0 0 1  10 20 30))" +
                           "(CONNECT (CONNPOINT " + kTurned + ")) (BBOX3D (POINTS3D (POINT3D 8 21 33))) (MATES))"},
                  });
}

TEST(Transform, AMirrorReversesTheYAxisAndEveryYOnIt)
{
    // Mirroring x alone would leave a left-handed frame. Reversing the Y axis as well keeps it
    // right-handed, since (-1, 0, 0) x (0, -1, 0) = (0, 0, 1).
    const std::string mirrored = "(FRAME -1 0 0  0 -1 0  0 0 1  -1 2 3)";
    // The sign of every y must follow the reversed axis. The sketch point (4, 5) lies at (5, 7, 3)
    // and mirrors to (-5, 7, 3). The new frame gives the same place for (4, -5): (-1, 2, 3) + 4 *
    // (-1, 0, 0) - 5 * (0, -1, 0).
    expectChanges(transformBy(kMirror),
                  {
                      {"(CONNPOINT (AT 1 2 3))", "(CONNPOINT " + mirrored + ")"},
                      {"(PLANE (TYP (ABS_PLANE)) (AT 1 2 3))", "(PLANE (TYP (ABS_PLANE))" + mirrored + ")"},
                      {"(SKETCH (AT 1 2 3) (CENTER (POINT 1 1) (POINT 1 2)) (LOOP (SPOINT (POINT 4 5)))"
                       "(SKETCHSHAPECOL (SPOINT (POINT 6 7))))",
                       "(SKETCH " + mirrored + "(CENTER (POINT 1 -1) (POINT 1 -2)) (LOOP (SPOINT (POINT 4 -5)))" +
                           "(SKETCHSHAPECOL (SPOINT (POINT 6 -7))) (SKETCHON))"},
                      {"(COSSKETCH (AT 1 2 3) (COSSHAPES (SPOINT (POINT 4 5))))",
                       "(COSSKETCH " + mirrored + "(COSSHAPES (SPOINT (POINT 4 -5))))"},
                      {"(FPSKETCH (AT 1 2 3) (FPSKETCHPOINTS (POINT 4 5)) (FPSKETCHROTCP 6 7))",
                       "(FPSKETCH " + mirrored + "(FPSKETCHPOINTS (POINT 4 -5)) (FPSKETCHROTCP 6 -7))"},
                  });
}

// Their owners call these directly, so no other test would miss their registrations.
TEST(Transform, TheFieldsOfOtherNodesAreKnownByTheirKeysToo)
{
    for (const std::string key : {"ITEMS", "MATES", "CONNECT", "COSDRAW", "TOOLDOCS", "BBOX3D", "SKETCHON",
                                  "FPBASEFEAT", "ANNOTATIONCYLTHREADSPEC", "ANNOTATIONCONTHREADSPEC"}) {
        // The nodes are empty, so the answer tells whether their key is known and nothing about
        // the result of moving them.
        EXPECT_TRUE(solid("(" + key + ")").transform(kTurn)) << key;
    }
}

TEST(Transform, WhatHasNoGeometryStaysAndAnswersFalse)
{
    // The frame inside does not help: a node of unknown kind is not searched for parts that could
    // be moved.
    const auto unknown = solid("(WIDGET (AT 1 2 3))");
    EXPECT_FALSE(unknown.scale(2.0));
    EXPECT_FALSE(unknown.transform(kTurn));
    EXPECT_TRUE(reads(unknown, "(WIDGET (AT 1 2 3))"));
    // A mate's value is a length, so it can be scaled, but it has no place in space that a matrix
    // could move.
    EXPECT_FALSE(solid("(TRANSZ (VALUE 1))").transform(kTurn));
}

TEST(Mesh, Transform)
{
    // A point with too few values is moved as if it were the origin. A normal is turned without
    // the shift and brought to length 1, so (3, 0, 4) becomes (0, 0.6, 0.8), and a zero normal
    // stays zero. The two corners of the size are moved as points and not sorted again, so the
    // minimum's x of 10 ends up above the maximum's 8. In an assembly the member's frame moves,
    // but not its EXPMAT.
    expectChanges<mMeshDocC>(
        [](const mMeshDocC& mesh) { mesh.transform(kTurn); },
        {
            {"(MESHPART (MESH3DPKS (POINT3D 1 2 3) (POINT3D 7)) (MESH3DNORS (POINT3D 3 0 4) (POINT3D 0 0 0))"
             "(MESHSIZE (MINPK 0 0 0) (MAXPK 1 2 3)))",
             "(MESHPART (MESH3DPKS (POINT3D 8 21 33) (POINT3D 10 20 30)) (MESH3DNORS (POINT3D 0 0.6 0.8) (POINT3D 0 0 "
             "0))"
             "(MESHSIZE (MINPK 10 20 30) (MAXPK 8 21 33)))"},
            {"(MESHASM (MESHMEMS (MESHMEM (AT 1 2 3) (EXPMAT) (MESHPART))) (MESHSIZE (MINPK 0 0 0) (MAXPK 1 2 3)))",
             "(MESHASM (MESHMEMS (MESHMEM " + kTurned + "(EXPMAT) (MESHPART)))" +
                 "(MESHSIZE (MINPK 10 20 30) (MAXPK 8 21 33)))"},
        });
}

TEST(Mesh, EachDocumentConvertsFromItsOwnUnit)
{
    const auto part = [](const std::string& point, const std::string& unit) {
        return "(MESHPART (MESH3DPKS (POINT3D " + point + ")) (MESH3DNORS (POINT3D 0 1 0))" +
               "(MESHSIZE (MINPK 0 0 0) (MAXPK " + point + ")) (MESHPARTPREFS (UNITBASE " + unit + ")))";
    };
    // The place is stored twice, in the frame and in the last row of EXPMAT, and both must be
    // converted. The 1 that ends the matrix is no length and stays.
    const auto assembly = [](const std::string& point, const std::string& unit, const std::string& member) {
        return "(MESHASM (MESHMEMS (MESHMEM (AT " + point + ") (EXPMAT 1 0 0 0 0 1 0 0 0 0 1 0 " + point + " 1)" +
               member + ")) (MESHSIZE (MINPK 0 0 0) (MAXPK " + point + ")) (MESHASMPREFS (UNITBASE " + unit + ")))";
    };
    const auto convert = [](const mMeshDocC& mesh) {
        // A target unit of zero must leave everything as it was before the real conversion begins.
        mesh.setUnitBase(0.0, true);
        mesh.setUnitBase(10.0, false);
    };
    // A unit of 0 counts as 1, so 10 becomes 10 * 1 / 10 = 1 in the assembly, while its part goes
    // from 1 to 1 * 20 / 10 = 2. In the second case the outer assembly is already in unit 10, but
    // its member is still visited. That member holds a part and an assembly, and just the assembly
    // is converted.
    expectChanges<mMeshDocC>(
        convert, {
                     {assembly("10 20 30", "0", part("1 2 3", "20")), assembly("1 2 3", "10", part("2 4 6", "10"))},
                     {assembly("1 2 3", "10", part("1 2 3", "5") + assembly("10 20 30", "1", "")),
                      assembly("1 2 3", "10", part("1 2 3", "5") + assembly("1 2 3", "10", ""))},
                 });
}

} // namespace
} // namespace ovarin
