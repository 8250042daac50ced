// Expanding the patterns of a part and replacing a drilling by its alternate history take time in proportion to what
// they make.

#include "bench/Documents.h"
#include "bench/Ratios.h"
#include "libs/model3d/documents/m3dPartC.h"
#include "libs/model3d/patterns/m3dFeatPatternC.h"

namespace ovarin::bench {
namespace {

std::string named(const std::string& key, const std::string& name, const std::string& more = "")
{
    return "(" + key + " (NAME \"" + name + "\")" + more + ")";
}

/// A body B on a sketch S, and patterns of it whose copies all lie on planes of their own: the pattern sketch stands
/// upright, so each point lifts its copy to another height.
std::string patternsOfABody(std::int64_t patterns, std::int64_t pointsEach)
{
    std::string text = "(PART (ITEMS " + named("SKETCH", "S") + named("BASE", "B", "(USED \"S\")");
    for (std::int64_t p = 0; p < patterns; ++p) {
        text += "(FEATPATTERN (NAME \"P" + std::to_string(p) + "\") (FPBASEFEAT (NAME \"B\") (POINT3D 0 0 0))" +
                "(FPSKETCH (MAT 1 0 0 0  0 0 1 0  0 -1 0 0  0 0 0 1) (FPSKETCHPOINTS";
        for (std::int64_t i = 0; i < pointsEach; ++i)
            text += " (POINT 0 " + std::to_string(p * pointsEach + i) + ")";
        text += ")))";
    }
    return text + "))";
}

/// Patterns of ten copies each.
std::string manyPatterns(std::int64_t copies)
{
    return patternsOfABody(copies / 10, 10);
}

std::string onePattern(std::int64_t copies)
{
    return patternsOfABody(1, copies);
}

/// A drilling whose history holds pairs of a sketch and a cut, and a level of detail that leaves out the drilling and
/// every sketch.
std::string longHistory(std::int64_t items)
{
    std::string history;
    std::string excluded = "\"D\"";
    for (std::int64_t i = 0; i < items / 2; ++i) {
        const std::string sketch = "S" + std::to_string(i);
        history += named("SKETCH", sketch) + named("CUT", "C" + std::to_string(i), "(USED \"" + sketch + "\")");
        excluded += " \"" + sketch + "\"";
    }
    return "(PART (ITEMS " + named("DRILLING", "D", "(HISTORY " + history + ")") +
           ") (PARTLOD (PARTLODENTS (PARTLODENT (PARTLODEXCFEATLST " + excluded + ")))))";
}

void expandThroughTheDocument(const m3dPartC& part)
{
    if (expandPatternsOfDocument(part) == 0)
        throw std::logic_error("no pattern was expanded");
}

void expandThroughThePart(const m3dPartC& part)
{
    part.expandPatterns(Embedded::skip);
    if (part.getItems().getLastFeature().isKind(m3dFeatPatternC::classKey()))
        throw std::logic_error("the pattern was not expanded");
}

void replaceTheDrilling(const m3dPartC& part)
{
    if (!part.getItems().getFeatureAt(0).expand())
        throw std::logic_error("the drilling was not replaced");
}

const LinearCase cases[] = {
    {"solid/expandPatterns", on(manyPatterns, expandThroughTheDocument)},
    {"solid/expandPatterns/points", on(onePattern, expandThroughThePart)},
    {"solid/replaceDrilling", on(longHistory, replaceTheDrilling)},
};

} // namespace
} // namespace ovarin::bench
