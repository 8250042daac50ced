// Loading, rescaling, approximating and reading a 2D document take time in proportion to its size.

#include "bench/Documents.h"
#include "bench/Ratios.h"
#include "libs/model/drawing/m2dDrawingC.h"
#include "libs/model/drawing/m2dTextC.h"

namespace ovarin::bench {
namespace {

using benchmark::DoNotOptimize;

/// One figure in which every list is long. Some items lack fields, because reading those changes the tree.
std::string mixedFigure(std::int64_t items)
{
    // Each tenth stands for ten items: seven in FIGURITEMS, a dimension, a connection point, and
    // on average half a hatch line and half a hatch. For 1,000 items that is 700 + 100 + 100 + 50
    // + 50.
    const std::int64_t tenth = items / 10;
    const std::string line = "(LINE (POINT 0 0) (POINT 10 5))";
    const std::string sevenItems = "(SHAPEATTR (SHAPETYP 1))" + line +
                                   "(ARC (POINT 5 0) (POINT 0 5) (POINT -5 0))"
                                   "(CIRCLE (POINT 1 2) (RAD 3))"
                                   "(ELLIPSEARC (POINT 1 2) (RAD1 4) (RAD2 2) (ANGLE1 10) (ANGLE2 15))"
                                   "(ICRV2D (POINT 0 0) (POINT 1 1) (POINT 2 0))"
                                   "(TEXT (TEXT \"M8\") (POINT 1 2) (TEXTBH 2))";
    // The first hatch holds all the hatch lines and the others hold none, so both the list of
    // lines and the list of hatches grow with the size.
    return "(FIGURE (FIGURITEMS " + repeated(sevenItems, tenth) + ")" + "(DIMS " +
           repeated("(DIMR (DIMREFS (DIMREF (POINT 1 2) (DIMRAD 3))))", tenth) + ")" + "(CONNPOINTS2D " +
           repeated("(CONNPOINT2D (POINT3D 1 2 3))", tenth) + ")" + "(M2DHATCHES (M2DHATCH (M2DHATCHLINES " +
           repeated(line, tenth / 2) + "))" + repeated("(M2DHATCH (M2DHATCHLOOPS))", tenth / 2) + "))";
}

// Each figure has a single point, so the time depends on the number of figures and not on long
// lists inside them.
std::string manyFigures(std::int64_t figures)
{
    return "(DRAWING (DRAWINGITEMS " + repeated("(FIGURE (FIGURITEMS (SPOINT (POINT 1 2))))", figures) + "))";
}

/// One curve, whose points lie in runs of ten on one line, so that most of them are merged away.
std::string longCurve(std::int64_t points)
{
    std::string text = "(FIGURE (FIGURITEMS (ICRV2D";
    // The height falls from 10 to 0 and climbs back every twenty points: i = 0 gives 10, i = 10
    // gives 0, i = 19 gives 9 and i = 20 gives 10 again. Only the corners are needed to keep the
    // shape.
    for (std::int64_t i = 0; i < points; ++i)
        text += "(POINT " + std::to_string(i) + " " + std::to_string(std::abs(i % 20 - 10)) + ")";
    return text + ")))";
}

void load(benchmark::State& state)
{
    // Written once before the loop, so that only loading is timed.
    const mzComStringC file = fileWith(mixedFigure(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        if (!metaObjectC::loadFromFile(file).isValid())
            return state.SkipWithError("the document does not load");
    }
}

void changeUnit(const m2dDocumentC& document)
{
    document.changeUnitBase(25.4);
}

void approximate(const m2dDocumentC& document)
{
    DoNotOptimize(document.approximateShapes(ApproximationMode::listed, {"ELLIPSEARC", "ICRV2D"}));
}

// Needs a document whose top node is a FIGURE, as mixedFigure makes it. The results go to
// DoNotOptimize so that the compiler cannot drop the reads.
void readAll(const m2dDocumentC& document)
{
    const auto figure = document.as<m2dFigureC>();
    pageMemC<vectorC2d> points;
    for (const mBaseShape2dC& item : figure.getFigurItems()) {
        // Attributes and texts are read through one field each; the remaining items are asked for
        // their points.
        if (item.isKind(m2dShapeAttrC::classKey()))
            DoNotOptimize(item.as<m2dShapeAttrC>().getShapeWidth());
        else if (item.isKind(m2dTextC::classKey()))
            DoNotOptimize(item.as<m2dTextC>().getTextBW());
        else
            DoNotOptimize(item.getPoints(points, 1.0));
    }
    // getAt(0) relies on each dimension having a reference, which mixedFigure gives it. The
    // dimension itself has no POINT there, so this is one of the reads of an absent field.
    for (const m2dDimBaseC& dimension : figure.getDims())
        DoNotOptimize(dimension.getPoint() + dimension.getDimRefs().getAt(0).getPoint());
    for (const m2dConnPointC& point : figure.getConnections())
        DoNotOptimize(point.getPoint3d());
    for (const m2dHatchC& hatch : figure.getHatches()) {
        for (const m2dLineC& line : hatch.getHatchLines())
            DoNotOptimize(line.getLength());
    }
}

const LinearCase cases[] = {
    {"model/load", load},
    {"model/read", on(mixedFigure, readAll)},
    {"model/changeUnit", on(mixedFigure, changeUnit)},
    {"model/changeUnit/figures", on(manyFigures, changeUnit)},
    {"model/approximate", on(mixedFigure, approximate)},
    {"model/approximate/curve", on(longCurve, approximate)},
};

} // namespace
} // namespace ovarin::bench
