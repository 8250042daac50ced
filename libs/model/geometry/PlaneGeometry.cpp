/*
 * Answers questions about points and lines in the plane, and reduces the centre of a circle to an
 * intersection of lines. Only an exact zero counts as degenerate, so a caller that needs a margin
 * for nearly parallel lines tests for it first.
 */
#include "libs/model/geometry/PlaneGeometry.h"

namespace ovarin {

std::optional<vectorC2d> directionFromTo(vectorC2d from, vectorC2d to)
{
    const double distance = length(to - from);
    if (distance == 0.0)
        return std::nullopt;
    return (to - from) / distance;
}

bool intersectLines2d(vectorC2d a, vectorC2d b, vectorC2d c, vectorC2d d, vectorC2d& intersection)
{
    const vectorC2d first = b - a;
    const vectorC2d second = d - c;
    const double determinant = cross(first, second);
    if (determinant == 0.0)
        return false;

    // The quotient is the position along the first line in units of `b - a`. For (0, 0)-(2, 0) and
    // (1, -1)-(1, 1) it is 0.5, which gives (1, 0).
    intersection = a + cross(c - a, second) / determinant * first;
    return true;
}

bool circleCenterFrom3Points(vectorC2d p0, vectorC2d p1, vectorC2d p2, vectorC2d& center)
{
    // The centre lies on the perpendicular bisector of each chord, so two bisectors fix it.
    const vectorC2d firstChord = p1 - p0;
    const vectorC2d secondChord = p1 - p2;
    const vectorC2d firstMiddle = p0 + firstChord / 2.0;
    const vectorC2d secondMiddle = p2 + secondChord / 2.0;
    return intersectLines2d(firstMiddle, firstMiddle + perpendicular(firstChord), secondMiddle,
                            secondMiddle + perpendicular(secondChord), center);
}

vectorC2d projectPointOnLine2d(vectorC2d point, vectorC2d a, vectorC2d b)
{
    const auto along = directionFromTo(a, b);
    return along ? a + dot(point - a, *along) * *along : a;
}

} // namespace ovarin
