/*
 * Checks the merging of centre lines by comparing text. A drawing is assembled from the items of
 * its figures, parsed, merged and printed again, and the result must equal the text assembled from
 * the expected items. Both sides come from the same helper, so they share one layout.
 */
#include "libs/model/drawing/m2dDrawingC.h"
#include "tests/libs/model/PlaneChecks.h"

namespace ovarin {
namespace {

const std::string kCenter = "(SHAPEATTR (SHAPETYP 2))";
const std::string kVisible = "(SHAPEATTR (SHAPETYP 1))";

std::string line(const std::string& start, const std::string& end)
{
    return "(LINE (POINT " + start + ") (POINT " + end + "))";
}

std::string onXAxis(int start, int end)
{
    return line(std::to_string(start) + " 0", std::to_string(end) + " 0");
}

std::string drawingOf(const std::vector<std::string>& figures)
{
    std::string text = "(DRAWING (DRAWINGITEMS";
    for (const std::string& items : figures)
        text += "(FIGURE (FIGURITEMS " + items + "))";
    return test::oneLine(text + "))");
}

std::string merged(const std::vector<std::string>& figures)
{
    const auto drawing = test::tree<m2dDrawingC>(drawingOf(figures));
    drawing.mergeCenterLines();
    return test::print(drawing);
}

TEST(CenterLines, TheEarlierLineGrowsOverThoseThatOverlapIt)
{
    // Overlap and touching ends both merge, and the earlier line keeps its direction: 10 to 0
    // takes in 10 to 12 and -3 to 0 and becomes 12 to -3. An offset of 9e-9 still counts as on the
    // line. The last case shows a single pass: 15 to 20 is apart from 0 to 10 and stays, though 8
    // to 16 then stretches that line to 16.
    const std::pair<std::string, std::string> cases[] = {
        {onXAxis(0, 10) + onXAxis(5, 20), onXAxis(0, 20)},
        {onXAxis(0, 10) + onXAxis(15, -5), onXAxis(-5, 15)},
        {onXAxis(10, 0) + onXAxis(10, 12) + onXAxis(-3, 0), onXAxis(12, -3)},
        {onXAxis(0, 10) + onXAxis(4, 4), onXAxis(0, 10)},
        {line("1 1", "1 4") + line("1 3", "1 9"), line("1 1", "1 9")},
        {onXAxis(0, 10) + line("5 9e-9", "20 0"), onXAxis(0, 20)},
        {onXAxis(0, 10) + onXAxis(15, 20) + onXAxis(8, 16), onXAxis(0, 16) + onXAxis(15, 20)},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(merged({kCenter + before}), drawingOf({kCenter + after}));
    EXPECT_EQ(test::liveTreeNodes(), 0);
}

TEST(CenterLines, LinesThatAreApartOrOffTheLineStay)
{
    // An offset of 1e-8 is already too much, at either end. A line without length does not grow,
    // although a longer earlier line takes one in, as 0 to 10 does with 4 to 4 above.
    for (const std::string& lines : {
             onXAxis(10, 0) + onXAxis(12, 15) + onXAxis(-5, -1),
             onXAxis(0, 10) + line("5 1e-8", "20 0"),
             onXAxis(0, 10) + line("5 0", "20 -1e-8"),
             onXAxis(4, 4) + onXAxis(0, 10),
         })
        EXPECT_EQ(merged({kCenter + lines}), drawingOf({kCenter + lines}));
}

TEST(CenterLines, AttributesOpenAndCloseTheRunsWithinEachFigure)
{
    const std::string first = kCenter + onXAxis(0, 10);
    const std::string other = onXAxis(5, 20);
    const std::string grown = kCenter + onXAxis(0, 20);

    EXPECT_EQ(merged({first, kCenter + "(TEXT)" + other}), drawingOf({grown, kCenter + "(TEXT)"}));
    EXPECT_EQ(merged({first + kVisible + kCenter + other}), drawingOf({grown + kVisible + kCenter}));

    // A second centre attribute inside a run ends it instead of prolonging it, a figure without an
    // attribute of its own has no run, and a curve is not a line.
    for (const std::vector<std::string>& figures : {
             std::vector{first + kCenter + other},
             std::vector{first + kVisible + other},
             std::vector{first, other},
             std::vector{first + "(ICRV2D (POINT 5 0) (POINT 20 0))"},
         })
        EXPECT_EQ(merged(figures), drawingOf(figures));
}

} // namespace
} // namespace ovarin
