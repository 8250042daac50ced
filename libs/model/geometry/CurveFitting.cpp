/*
 * Replaces runs of polygon points by arcs, circles and longer lines in a single pass. The points
 * move out of the caller's array into a queue. Each step looks at the last point kept and the next
 * three: if the four share a circle, an arc takes in as many further points as fit, otherwise one
 * line goes to the next point. Before each step `types_` is one entry shorter than `kept_`, and
 * the merging of lines relies on that.
 */
#include "libs/model/geometry/CurveFitting.h"

#include "libs/model/geometry/PlaneGeometry.h"

namespace ovarin {
namespace {

/// Chords that are closer to parallel than this cosine give no usable circle.
constexpr double kParallelChordsCosine = 0.99999999;

/// Within this distance along each axis, an arc has come back to its start.
constexpr double kClosingTolerance = 1e-8;

// With a tolerance of 0.01, two lines merge when their cosine exceeds 1 - 0.01 / 100 = 0.9999, an
// angle below about 0.8 degrees.
constexpr double kCosinePerTolerance = 100.0;

bool areAligned(std::optional<vectorC2d> first, std::optional<vectorC2d> second, double leastCosine)
{
    // Equal points have no direction and count as not aligned, so a repeated point is not merged
    // into a line.
    return first && second && dot(*first, *second) > leastCosine;
}

bool coincide(vectorC2d a, vectorC2d b)
{
    return std::abs(a.x - b.x) <= kClosingTolerance && std::abs(a.y - b.y) <= kClosingTolerance;
}

/// Moves points from the front of a polygon to the segments. The last point kept is where the next segment starts.
class CurveFitter {
public:
    CurveFitter(pageMemC<vectorC2d>& kept, pageMemC<SegmentType>& types, double tolerance)
        : ahead_(std::exchange(kept, {})), kept_(kept), types_(types), tolerance_(tolerance)
    {}

    void run()
    {
        types_.clear();
        if (ahead_.empty())
            return;

        kept_.append(takeNext());
        while (ahead_.size() >= 3) {
            if (!isOnCircleThrough3Points(kept_.back(), ahead_[0], ahead_[1], ahead_[2], tolerance_)) {
                takeLine();
            } else if (takeArc() == SegmentType::circle) {
                // `ahead_` still begins with the point that repeats the start, so there is an
                // element to drop. A regular octagon A to H followed by A again becomes A, B, H
                // with two circle entries.
                kept_.appendAll(ahead_);
                kept_.pop_back();
                return;
            }
        }
        // At most two points are left, too few to test for an arc. The resize gives them and the
        // last point kept a line entry: points at x = 0, 1, 2, 3, 4 on one line end as 0, 2, 3, 4.
        kept_.appendAll(ahead_);
        types_.resize(kept_.size(), SegmentType::line);
    }

private:
    vectorC2d takeNext()
    {
        const vectorC2d point = ahead_.front();
        ahead_.pop_front();
        return point;
    }

    bool lastLineRunsOn() const
    {
        if (types_.empty() || types_.back() != SegmentType::line)
            return false;
        const vectorC2d start = kept_[kept_.size() - 2];
        const vectorC2d end = kept_.back();
        return areAligned(directionFromTo(start, end), directionFromTo(end, ahead_.front()),
                          1.0 - tolerance_ / kCosinePerTolerance);
    }

    void takeLine()
    {
        // Dropping the shared point lengthens the last line, whose entry in `types_` then serves
        // for both.
        if (lastLineRunsOn())
            kept_.pop_back();
        else
            types_.append(SegmentType::line);
        kept_.append(takeNext());
    }

    /// The next three points are known to lie on the arc.
    SegmentType takeArc()
    {
        const vectorC2d start = kept_.back();
        const vectorC2d second = takeNext();
        ahead_.pop_front();
        vectorC2d end = takeNext();

        // Tested before the circle, because an `end` equal to `start` would leave no circle to
        // measure the next point against.
        const auto closes = [&] { return !ahead_.empty() && coincide(start, ahead_.front()); };
        while (!ahead_.empty() && !closes() && isOnCircleThrough3Points(start, second, end, ahead_.front(), tolerance_))
            end = takeNext();

        const SegmentType type = closes() ? SegmentType::circle : SegmentType::arc;
        kept_.insert(kept_.end(), {second, end});
        types_.insert(types_.end(), {type, type});
        return type;
    }

    pageMemC<vectorC2d> ahead_;
    pageMemC<vectorC2d>& kept_;
    pageMemC<SegmentType>& types_;
    double tolerance_;
};

} // namespace

bool isOnCircleThrough3Points(vectorC2d p0, vectorC2d p1, vectorC2d p2, vectorC2d point, double tolerance)
{
    if (areAligned(directionFromTo(p0, p1), directionFromTo(p0, p2), kParallelChordsCosine))
        return false;

    vectorC2d center;
    // Points inside and outside the circle count alike: with (1, 0), (0, 1) and (-1, 0) the radius
    // is 1, and (0, -1.005) is off by 0.005.
    return circleCenterFrom3Points(p0, p1, p2, center) &&
           std::abs(length(point - center) - length(p1 - center)) <= tolerance;
}

void classifyCurvePoints(pageMemC<vectorC2d>& points, pageMemC<SegmentType>& types, double tolerance)
{
    CurveFitter(points, types, tolerance).run();
}

} // namespace ovarin
