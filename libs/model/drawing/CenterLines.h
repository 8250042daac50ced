#pragma once

#include "libs/model/drawing/FigureItems.h"

#include <vector>

namespace ovarin::detail {

/// The work of `m2dDrawingC::mergeCenterLines`. Each line is read once, so the scan over the pairs is arithmetic alone.
class CenterLines {
public:
    void collect(const m2dFigurItemsC& items);
    void merge();

private:
    struct Line {
        metaTreePtrT node; ///< none once the line is merged into another
        vectorC2d start;
        vectorC2d end;

        /// Grows to cover `other`, if that lies on the line and overlaps it. `along` is the line's unit direction.
        bool absorb(const Line& other, vectorC2d along);
    };

    std::vector<Line> lines_;
};

} // namespace ovarin::detail
