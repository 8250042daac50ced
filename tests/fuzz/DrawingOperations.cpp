/*
 * Puts one document through the operations of the 2D model, with a matrix, a factor and a mode
 * chosen by the variant. The queries on the document come first, then each figure's shapes and
 * dimensions are changed, and at last the whole document is scaled, converted and approximated.
 * The later steps therefore work on geometry that the earlier ones have already bent.
 */
#include "libs/model/drawing/m2dDrawingC.h"
#include "tests/fuzz/Operations.h"

#include <array>

namespace ovarin::test {
namespace {

// One set for each variant. The initializer must keep kOperationVariants entries, since missing
// ones would silently be filled with zeros.
struct Arguments {
    Matrix3x3 matrix;
    double factor;
    ApproximationMode mode;
};

/// A turn with a shift, a mirror, a shear and a collapse.
const std::array<Arguments, kOperationVariants> kArguments{{
    {{{0.6, 0.8, 0, -0.8, 0.6, 0, 5, -3, 1}}, 25.4, ApproximationMode::allButListed},
    {{{1, 0, 0, 0, -1, 0, 0, 0, 1}}, -2, ApproximationMode::listed},
    {{{2, 1, 0, 0, 0.5, 0, 0, 0, 1}}, 1e-3, ApproximationMode::allButListed},
    {{{0, 0, 0, 0, 0, 0, 0, 0, 1}}, 0, ApproximationMode::listed},
}};

void operateOnShapes(const mBaseShapes2dC& shapes, const Arguments& arguments)
{
    for (const mBaseShape2dC& shape : shapes) {
        vectorC2d first;
        vectorC2d second;
        pageMemC<vectorC2d> points;
        shape.getLength();
        shape.getBoundingBox(first, second);
        shape.getPoints(points, 1.0);
        shape.reverse();
        // The end points are read after the reversal. Only shapes that report them get new ones,
        // with the second moved by 1 along x.
        if (shape.getEndPoints(first, second))
            shape.setEndPoints(first, second + vectorC2d{1, 0});
    }
    shapes.transformAll(arguments.matrix);
}

} // namespace

void operateOnDrawing(const metaObjectC& root, std::size_t variant)
{
    // A variant of 4 or more throws std::out_of_range here.
    const Arguments& arguments = kArguments.at(variant);
    const auto document = root.as<m2dDocumentC>();

    vectorC2d min;
    vectorC2d max;
    document.getBoundingBox(min, max);
    document.getNameLimited(8);
    if (root.isKind(m2dDrawingC::classKey()))
        root.as<m2dDrawingC>().mergeCenterLines();

    for (const metaTreePtrT node : document.getDocumentNodes()) {
        const m2dFigureC figure(node);
        operateOnShapes(figure.getFigurItems(), arguments);
        operateOnShapes(figure.getExplodedDims(), arguments);
        for (const m2dDimBaseC& dimension : figure.getDims())
            dimension.transform(arguments.matrix);
    }
    // The last variant passes a factor of 0 and the second one -2, so both calls also meet a
    // collapse and a change of sign.
    document.scale(arguments.factor);
    document.changeUnitBase(arguments.factor);
    document.approximateShapes(arguments.mode, {"ARC", "ICRV2D", "TEXT"});
}

} // namespace ovarin::test
