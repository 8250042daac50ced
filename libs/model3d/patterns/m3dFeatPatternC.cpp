/*
 * Works out where the copies of a pattern land, and hands the copying to `PatternCopier` and the
 * replacing of the pattern in its list to `PatternListExpansion`. The base feature is held as a
 * name and a point in space, the targets as 2D points of a sketch with its own frame, so scaling
 * and moving must treat both alike or the copies drift. `expandInto` only fills a separate
 * expansion, which lets `appendAxes` find the axes without touching the list, while `expand`
 * changes the list itself.
 */
#include "libs/model3d/patterns/m3dFeatPatternC.h"

#include "libs/model/geometry/Angles.h"
#include "libs/model3d/features/Bodies.h"
#include "libs/model3d/features/m3dFeatSweepC.h"
#include "libs/model3d/patterns/PatternCopier.h"
#include "libs/model3d/patterns/PatternListExpansion.h"

namespace ovarin {
namespace {

/// A point this close to the rotation centre lies in no direction from it.
constexpr double kOnCentreTolerance = 1e-5;

} // namespace

bool m3dFeatPatternBaseFeatC::scale(double factor) const
{
    multiply(getPointObj(), factor);
    return true;
}

bool m3dFeatPatternBaseFeatC::transform(const Matrix4x4& matrix) const
{
    getPointObj().transform(matrix);
    return true;
}

bool m3dFeatPatternSketchC::scale(double factor) const
{
    m3dSketchBaseC::scale(factor);
    getPoints().scaleAll(factor);
    // The centre is optional, and its mere presence makes `computePlacement` turn the copies, so
    // only an existing one is looked up.
    existingChild<m3dFeatPatternRotCenterPointC>().scale(factor);
    return true;
}

bool m3dFeatPatternSketchC::transform(const Matrix4x4& matrix) const
{
    // True means that the frame was mirrored and its Y axis reversed. A point (3, 4) must then
    // become (3, -4) to stay where it is in space, and the centre must follow or the turns would
    // change.
    if (transformFrame(matrix)) {
        getPoints().transformAll(kNegateY);
        const auto centre = existingChild<m3dFeatPatternRotCenterPointC>();
        centre.set(transformPoint(centre.get(), kNegateY));
    }
    return true;
}

m3dFeatGenC m3dFeatPatternC::getBaseFeature() const
{
    // The name is resolved on each call, so a renamed base is lost until `renameReferencedFeature`
    // has updated the stored name.
    return getOwnerList().findFeatureByName(getBaseFeatureRef().getName());
}

m3dSketchC m3dFeatPatternC::getBaseSketch() const
{
    const m3dFeatGenC base = getBaseFeature();
    if (base.getBodyKind() != BodyKind::none)
        return base.as<m3dFeatBodyC>().findProfileSketchIn(getOwnerList());
    if (base.isKind(m3dFeatSweepC::classKey()))
        return getOwnerList().findFeatureByName(base.as<m3dFeatSweepC>().getSketchList().getAt(0)).as<m3dSketchC>();
    return {};
}

Matrix4x4 m3dFeatPatternC::computePlacement(vectorC2d target) const
{
    const m3dFeatPatternSketchC sketch = getPatternSketch();
    const Matrix4x4 frame = sketch.getMatrix();
    const vectorC3d basePoint = getBaseFeatureRef().getPointObj().get();
    const Matrix4x4 shift = Matrix4x4::translation(placePoint(target, frame) - basePoint);
    if (!sketch.hasRotationCentre())
        return shift;

    // The directions are compared in the sketch's coordinates. Dropping z there lets a base point
    // off the sketch plane count by its foot on that plane.
    const Matrix4x4 intoSketch = invertRigidMatrix(frame);
    const vectorC3d base = transformPoint(basePoint, intoSketch);
    const vectorC2d centre = sketch.getRotationCentre().get();
    const vectorC2d toBase = vectorC2d{base.x, base.y} - centre;
    const vectorC2d toTarget = target - centre;
    if (length(toBase) <= kOnCentreTolerance || length(toTarget) <= kOnCentreTolerance)
        return shift;

    // Both angles are measured against the same axis, so their difference is the turn from one
    // direction to the other. With the centre at (0, 0), a base at (10, 0) and a target at (0, 10)
    // give a quarter turn.
    const double degrees = angleBetween2d(toBase, {1, 0}) - angleBetween2d(toTarget, {1, 0});
    // Products apply from left to right: the base point first moves onto the target, and the turn
    // then runs about an axis through the target, which leaves it there. The other order would
    // swing the copy away.
    return shift * (intoSketch * rotationMatrixAboutLine({target.x, target.y, 0}, {0, 0, 1}, degrees) * frame);
}

bool m3dFeatPatternC::expandInto(const m3dPartC& part, const FeatureIndex& siblings,
                                 m3dPatternExpansionS& expansion) const
{
    // Drops what an earlier run left, so one expansion can serve several calls. Planes offered
    // through `reusePlanes` stay available.
    expansion.clear();
    return PatternCopier(*this, siblings, expansion).copyAll(part);
}

bool m3dFeatPatternC::scale(double factor) const
{
    m3dFeatGenC::scale(factor);
    getBaseFeatureRef().scale(factor);
    getPatternSketch().scale(factor);
    return true;
}

bool m3dFeatPatternC::transform(const Matrix4x4& matrix) const
{
    m3dFeatGenC::transform(matrix);
    getPatternSketch().transform(matrix);
    getBaseFeatureRef().transform(matrix);
    return true;
}

std::int32_t m3dFeatPatternC::appendAxes(m3dFeatureAxisListT& axes, const FeatureIndex& siblings) const
{
    m3dPatternExpansionS expansion(getName());
    expandInto(m3dPartC(), siblings, expansion);

    // The items go into a temporary list. Without a node to stand behind they are appended in
    // reverse, which is why the axes run from the last point to the first.
    const auto items = create<m3dPartItemsC>();
    expansion.insertInto(items, {});
    return m3dPartC::collectFeatureAxes(items, axes);
}

bool m3dFeatPatternC::expand()
{
    return PatternListExpansion(getOwnerList()).expand(*this);
}

bool m3dFeatPatternC::getReferencedFeatures(FeatureNames& names) const
{
    names.append(getBaseFeature().getName());
    return true;
}

std::int32_t m3dFeatPatternC::renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const
{
    const m3dFeatPatternBaseFeatC base = getBaseFeatureRef();
    const bool repeats = base.getName() == oldName;
    if (repeats)
        base.setName(newName);
    return (repeats ? 1 : 0) + getPatternSketch().getSketchOn().renamePlaneReference(oldName, newName) +
           renameInHistory(oldName, newName);
}

std::int32_t expandPatternsOfDocument(const m3dDocumentC& document)
{
    std::int32_t expanded = 0;
    for (const metaTreePtrT part : document.getPartDocuments()) {
        const m3dPartItemsC items = m3dPartC(part).getItems();
        // One expansion serves all patterns of the part, so the list is indexed once and not again
        // for each pattern, as `m3dFeatPatternC::expand` would do.
        PatternListExpansion expansion(items);
        for (m3dFeatPatternC pattern : items.children<m3dFeatPatternC>(m3dFeatPatternC::classKey())) {
            if (expansion.expand(pattern))
                ++expanded;
        }
    }
    return expanded;
}

} // namespace ovarin
