#include "libs/model/drawing/m2dFigureC.h"

namespace ovarin {
namespace {

/// The radians between the points that are taken from a round shape.
constexpr double kPointTolerance = 0.01;

/// How far those points may lie from the segments that replace them.
constexpr double kFitTolerance = 1e-5;

} // namespace

std::uint32_t m2dFigureC::approximateShapes(ApproximationMode mode, const pageMemC<mzComStringC>& keys) const
{
    // Most figures need nothing replaced, and are spared the copy of all their items.
    if (!getFigurItems().picksAny(mode, keys))
        return 0;

    m2dFigurItemsC approximated = m2dFigurItemsC::createNew();
    const std::int32_t created =
        getFigurItems().approximateInto(mode, keys, kPointTolerance, kFitTolerance, approximated);
    if (created == 0)
        return 0;

    // The loops refer to the old items.
    for (const m2dHatchC& hatch : existingChild<m2dHatchesC>())
        hatch.removeChild(m2dHatchLoopsC::classKey());

    removeChild(m2dFigurItemsC::classKey());
    appendChild(approximated.disown());
    return static_cast<std::uint32_t>(created);
}

bool m2dFigureC::getBoundingBox(vectorC2d& min, vectorC2d& max) const
{
    return getFigurItems().getBoundingBox(min, max);
}

void m2dFigureC::scale(double factor) const
{
    getExplodedDims().scaleAll(factor);
    getDims().scaleAll(factor);
    getFigurItems().scaleAll(factor);
    getConnections().scale(factor);
    getInsertPoint().scale(factor);
    existingChild<m2dHatchesC>().scaleAll(factor);
}

} // namespace ovarin
