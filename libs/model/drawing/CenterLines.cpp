#include "libs/model/drawing/CenterLines.h"

#include "libs/model/geometry/PlaneGeometry.h"

#include <algorithm>

namespace ovarin::detail {
namespace {

constexpr std::int32_t kCenterLineShapeType = 2;

/// A point nearer than this to a line lies on it.
constexpr double kOnLineTolerance = 1e-8;

} // namespace

void CenterLines::collect(const m2dFigurItemsC& items)
{
    bool collecting = false;
    for (const metaTreePtrT item : items.children()) {
        if (m2dShapeAttrC::isShapeAttr(item)) {
            // A second centre-line attribute in a row closes the run that the first has opened.
            collecting = m2dShapeAttrC(item).getShapeType() == kCenterLineShapeType && !collecting;
        } else if (collecting && item.isKind(m2dLineC::classKey())) {
            const m2dLineC line(item);
            lines_.push_back({item, line.getStartPoint(), line.getEndPoint()});
        }
    }
}

void CenterLines::merge()
{
    for (auto line = lines_.begin(); line != lines_.end(); ++line) {
        const auto along = directionFromTo(line->start, line->end);
        if (!line->node || !along)
            continue;

        for (auto later = std::next(line); later != lines_.end(); ++later) {
            if (later->node && line->absorb(*later, *along)) {
                m2dLineC(line->node).setEndPoints(line->start, line->end);
                std::exchange(later->node, {}).release();
            }
        }
    }
}

bool CenterLines::Line::absorb(const Line& other, vectorC2d along)
{
    const auto isOnLine = [&](vectorC2d point) {
        return std::abs(dot(point - start, perpendicular(along))) < kOnLineTolerance;
    };
    if (!isOnLine(other.start) || !isOnLine(other.end))
        return false;

    const auto positionOf = [&](vectorC2d point) { return dot(point - start, along); };
    const auto [from, to] = std::minmax({positionOf(other.start), positionOf(other.end)});
    const double ownLength = positionOf(end);
    const bool overlaps = from <= ownLength && to >= 0.0;
    if (overlaps) {
        end = start + std::max(to, ownLength) * along;
        start = start + std::min(from, 0.0) * along;
    }
    return overlaps;
}

} // namespace ovarin::detail
