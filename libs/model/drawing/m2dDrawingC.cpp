/*
 * Carries out the operations of a drawing by handing them to its figures and combining what comes
 * back: counts are added, node lists joined and boxes united. Scaling also covers what belongs to
 * the drawing itself, namely its dimensions and its frame.
 */
#include "libs/model/drawing/m2dDrawingC.h"

#include "libs/model/drawing/CenterLines.h"
#include "libs/model/geometry/BoundingBox.h"

#include <vector>

namespace ovarin {

bool m2dDrawingItemsC::getBoundingBox(vectorC2d& min, vectorC2d& max) const
{
    BoundingBox2d box;
    // A figure without shapes reports false and is left out; its inside-out corners would
    // otherwise blow the box up to 1e10.
    for (const m2dFigureC& figure : children<m2dFigureC>())
        box.includeBoxOf(figure);
    return box.getCorners(min, max);
}

void m2dDrawingItemsC::scaleFigures(double factor) const
{
    for (const m2dFigureC& figure : children<m2dFigureC>())
        figure.scale(factor);
}

void m2dDrawingC::mergeCenterLines() const
{
    detail::CenterLines lines;
    // Lines of all figures are gathered before any merging, so that lines of different figures can
    // be joined.
    for (const m2dFigureC& figure : getDrawingItems())
        lines.collect(figure.getFigurItems());
    lines.merge();
}

std::uint32_t m2dDrawingC::approximateShapes(ApproximationMode mode, const pageMemC<mzComStringC>& keys) const
{
    std::uint32_t created = 0;

    // A drawing within a drawing waits here: a recursion would go as deep as the document likes.
    std::vector<metaTreePtrT> drawings{getHandle()};
    // With a figure F and a drawing B inside this drawing, the first round counts F and stores B,
    // and the second handles B. The order does not affect the sum.
    while (!drawings.empty()) {
        const m2dDrawingC drawing(drawings.back());
        drawings.pop_back();
        for (const m2dDocumentC& item : drawing.getDrawingItems().children<m2dDocumentC>()) {
            if (item.isKind(classKey()))
                drawings.push_back(item.getHandle());
            else
                created += item.approximateShapes(mode, keys);
        }
    }
    return created;
}

pageMemC<metaTreePtrT> m2dDrawingC::getDocumentNodes() const
{
    pageMemC<metaTreePtrT> nodes{getHandle()};
    for (const m2dFigureC& figure : getDrawingItems())
        nodes.appendAll(figure.getDocumentNodes());
    return nodes;
}

bool m2dDrawingC::getBoundingBox(vectorC2d& min, vectorC2d& max) const
{
    return getDrawingItems().getBoundingBox(min, max);
}

void m2dDrawingC::scale(double factor) const
{
    getDrawingItems().scaleFigures(factor);
    getExplodedDims().scaleAll(factor);
    getDims().scaleAll(factor);

    // The frame.
    existingChild<m2dFigurItemsC>().scaleAll(factor);
    // Like the items above, looked up without creating them, so that a drawing without a frame
    // gains no empty lists.
    existingChild<m2dHatchesC>().scaleAll(factor);
}

} // namespace ovarin
