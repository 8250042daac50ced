#pragma once

#include "libs/model/lists/Points.h"
#include "libs/model/math/Matrix3x3.h"

namespace ovarin {

/// Any plane shape of a figure or a sketch. Its operations are dispatched by key, so this class serves on the node of
/// every kind. A node of no known kind has no length and no points, and refuses every change but scaling.
///
/// An operation that answers false leaves its output arguments untouched.
class mBaseShape2dC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    /// The "POINT" child: the centre of a circle or an ellipse, the anchor of a text.
    mObjPoint2dC getPointObj() const { return child<mObjPoint2dC>(); }
    vectorC2d getPoint() const { return getPointObj().get(); }

    /// 0 for every shape but lines, arcs and circles.
    virtual double getLength() const;

    /// Unless the shape knows better, the box of its points at the default tolerance.
    virtual bool getBoundingBox(vectorC2d& min, vectorC2d& max) const;

    /// Moves the points that define the shape. Stored radii and text sizes stay as they are.
    virtual bool transform(const Matrix3x3& matrix) const;

    /// Replaces `points` by a polygon along the shape and returns their number. For round shapes `tolerance` is the
    /// angle from point to point in radians, and 0 means five degrees; the others ignore it.
    virtual std::int32_t getPoints(pageMemC<vectorC2d>& points, double tolerance) const;

    /// Scales about the origin.
    virtual bool scale(double factor) const;

    /// Appends the lines, arcs and circles that approximate the shape to `output`, and returns their number.
    /// `pointTolerance` is that of `getPoints`, and `fitTolerance` that of `classifyCurvePoints`.
    virtual std::int32_t createSegments(double pointTolerance, double fitTolerance, const metaObjectC& output) const;

    /// Unless the shape knows better, the first and the last of at least two points.
    virtual bool getEndPoints(vectorC2d& start, vectorC2d& end) const;

    /// Only lines and arcs can do these two.
    virtual bool setEndPoints(vectorC2d start, vectorC2d end) const;
    virtual bool reverse() const;

protected:
    /// The "POINT" child with that number, for a shape that has several. Missing ones are created.
    mObjPoint2dC pointItem(std::int32_t index) const;
};

} // namespace ovarin
