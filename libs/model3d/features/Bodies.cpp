#include "libs/model3d/features/Bodies.h"

#include "libs/model/geometry/PlaneGeometry.h"
#include "libs/model3d/features/BodyNormalizer.h"

#include <algorithm>

namespace ovarin {
namespace {

// The positions in a body's parameter list, and the value of a flag that is set.
constexpr std::size_t kExtent = 0;
constexpr std::size_t kAgainstNormal = 1;
constexpr std::size_t kBothSides = 2;
constexpr double kSet = 1.0;

constexpr double kOnAxisTolerance = 1e-6;

/// Whether the profile is a half disc with its straight edge on the line through `a` and `b`.
bool revolvesIntoBall(const m3dSketchC& profile, vectorC2d a, vectorC2d b)
{
    const m3dLoopC loop = profile.getLoop(0);
    if (profile.getLoopCount() != 1 || loop.getShapeCount() != 2)
        return false;

    const auto arc = loop.getShapeAt(isArcShape(loop.getShapeAt(0)) ? 0 : 1).as<m3dArcC>();
    const auto isOnAxis = [&](vectorC2d point) { return distancePointToLine2d(point, a, b) < kOnAxisTolerance; };
    return isArcShape(arc) && isOnAxis(arc.getStartPoint()) && isOnAxis(arc.getCenter()) && isOnAxis(arc.getPoint3());
}

} // namespace

std::array<double, 3> m3dFeatParamFieldC::getValues() const
{
    std::array<double, 3> values{};
    readExactly(values, nullptr);
    return values;
}

void m3dFeatParamFieldC::setExtent(double extent) const
{
    std::array values = getValues();
    values[kExtent] = extent;
    setValues(values);
}

BodyDirection m3dFeatParamFieldC::getDirection() const
{
    const std::array values = getValues();
    if (values[kBothSides] == kSet)
        return BodyDirection::bothSides;
    return values[kAgainstNormal] == kSet ? BodyDirection::againstNormal : BodyDirection::alongNormal;
}

void m3dFeatParamFieldC::setDirection(BodyDirection direction) const
{
    std::array values = getValues();
    values[kAgainstNormal] = direction == BodyDirection::againstNormal ? kSet : 0.0;
    values[kBothSides] = direction == BodyDirection::bothSides ? kSet : 0.0;
    setValues(values);
}

m3dSketchC m3dFeatBodyC::findProfileSketchIn(const m3dFeatureBaseCollectionC& list) const
{
    return list.findFeatureByName(getUsedName()).as<m3dSketchC>();
}

m3dSketchC m3dFeatBodyC::getProfileSketch() const
{
    return findProfileSketchIn(getOwnerList());
}

bool m3dFeatBodyC::normalize() const
{
    return BodyNormalizer(getOwnerList()).normalize(*this);
}

bool m3dFeatBodyC::scale(double factor) const
{
    m3dFeatGenC::scale(factor);
    if (getType() == kExtrude)
        setExtent(getExtentNode().get() * factor);
    return true;
}

std::int32_t m3dFeatBodyC::appendAxes(m3dFeatureAxisListT& axes, const FeatureIndex& siblings) const
{
    const mzComStringC type = getType();
    if (type == kRotate) {
        if (const auto axis = m3dFeatRotateC::getAxis(siblings.findSketch(getUsedName())))
            axes.append(*axis);
    } else if (type == kExtrude) {
        as<m3dFeatExtrudeC>().appendCircleAxes(axes, siblings.find(getUsedName()).as<m3dSketchC>());
    }
    return axes.count();
}

bool m3dFeatBodyC::getReferencedFeatures(FeatureNames& names) const
{
    names.append(getUsedName());
    return true;
}

std::int32_t m3dFeatBodyC::renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const
{
    const bool uses = getUsedName() == oldName;
    if (uses)
        setUsedName(newName);
    return (uses ? 1 : 0) + renameInHistory(oldName, newName);
}

void m3dFeatExtrudeC::appendCircleAxes(m3dFeatureAxisListT& axes, const m3dSketchC& profile) const
{
    const Matrix4x4 frame = profile.getMatrix();
    const vectorC3d depth = frame.normal() * getExtentNode().get();
    const BodyDirection direction = getDirection();
    const vectorC3d toStart = direction == BodyDirection::bothSides ? -depth : vectorC3d{};
    const vectorC3d toEnd = direction == BodyDirection::againstNormal ? -depth : depth;

    const bool skipsOuterLoop = isKind(m3dFeatCutC::classKey()) && profile.getLoopCount() > 1;
    const metaTreePtrT skipped = skipsOuterLoop ? profile.getLoop(0).getHandle() : metaTreePtrT();

    for (const m3dLoopC& loop : profile.getLoops()) {
        const auto circle = loop.getShapeAt(0).as<m3dCircleC>();
        if (loop.getHandle() == skipped || loop.getShapeCount() != 1 || !circle.isKind(m3dCircleC::classKey()))
            continue;
        const vectorC3d centre = placePoint(circle.getPoint(), frame);
        axes.append({.start = centre + toStart, .end = centre + toEnd, .diameter = 2.0 * circle.getRadius()});
    }
}

std::optional<m3dFeatureAxisS> m3dFeatRotateC::getAxis(const m3dSketchC& profile)
{
    vectorC2d a;
    vectorC2d b;
    if (!profile.getCenterLinePoints(a, b) || a == b || revolvesIntoBall(profile, a, b))
        return std::nullopt;

    vectorC2d min;
    vectorC2d max;
    if (!profile.getLoopsBoundingBox(min, max))
        return std::nullopt;

    const std::array<vectorC2d, 4> corners{min, {min.x, max.y}, max, {max.x, min.y}};
    std::array<vectorC2d, 4> feet;
    double radius = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        feet[i] = projectPointOnLine2d(corners[i], b, a);
        radius = std::max(radius, length(corners[i] - feet[i]));
    }

    // The axis is the longer shadow of the box's two diagonals.
    const std::size_t first = length(feet[0] - feet[2]) <= length(feet[1] - feet[3]) ? 1 : 0;
    const Matrix4x4 frame = profile.getMatrix();
    return m3dFeatureAxisS{
        .start = placePoint(feet[first], frame), .end = placePoint(feet[first + 2], frame), .diameter = 2.0 * radius};
}

} // namespace ovarin
