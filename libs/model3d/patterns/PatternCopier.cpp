/*
 * Repeats a pattern's base feature once for each pattern point. `copyAll` first turns the points
 * into motions, then finds the base by name and picks a copying method by its kind. That method
 * asks the `CopyLimit` about everything it will copy before it adds anything, so a refusal leaves
 * no partial result. The copies and their planes gather in `expansion_`, and PatternListExpansion
 * puts them into the feature list afterwards.
 */
#include "libs/model3d/patterns/PatternCopier.h"

#include "libs/model3d/features/Bodies.h"
#include "libs/model3d/features/CopyLimit.h"
#include "libs/model3d/features/m3dFeatDrillingC.h"
#include "libs/model3d/features/m3dFeatSweepC.h"

namespace ovarin {

bool PatternCopier::copyAll(const m3dPartC& part)
{
    // Without this a second call would add its motions to those of the first.
    motions_.clear();
    for (const mObjPoint2dC& point : pattern_.getPatternSketch().getPoints())
        motions_.append(pattern_.computePlacement(point.get()));

    const m3dFeatGenC base = siblings_.find(pattern_.getBaseFeatureRef().getName());
    if (base.isKind(m3dFeatDrillingC::classKey()))
        return copyDrillings(base.as<m3dFeatDrillingC>());
    if (base.isKind(m3dFeatSweepC::classKey()))
        return copySweeps(base.as<m3dFeatSweepC>());
    return base.getBodyKind() != BodyKind::none && copyBodies(base.as<m3dFeatBodyC>(), part);
}

bool PatternCopier::copyDrillings(const m3dFeatDrillingC& base)
{
    if (!CopyLimit(motions_.count()).admits(base))
        return false;

    std::int32_t number = 0;
    for (const Matrix4x4& motion : motions_) {
        m3dFeatDrillingC drilling = copyOf(base);
        drilling.setName(itemName("_DRILLING_", number));
        // Has to come before the sketch's matrix is read below: that matrix then includes the
        // motion already. `copySweeps` reads the original sketches instead and multiplies by the
        // motion itself.
        drilling.transform(motion);

        const m3dFeatAlternateHistoryC history = drilling.getAlternateHistory();
        // The positions are fixed: item 0 is taken as the sketch and item 1 as the body that uses
        // it.
        const auto sketch = history.getFeatureAt(0).as<m3dSketchC>();
        const auto body = history.getFeatureAt(1).as<m3dFeatBodyC>();
        const m3dPlaneC plane = expansion_.findOrCreatePlane(itemName("_PLANE_", number), sketch.getMatrix());
        // Renamed before the body takes the name over. With pattern P and sketch S, the first
        // copy's sketch is P_S_0.
        sketch.setName(itemName("_" + sketch.getName() + "_", number));
        sketch.getSketchOn().setPlane(plane.getName());
        body.setName(itemName("_" + body.getName() + "_", number));
        body.setUsedName(sketch.getName());

        expansion_.addFeature(std::move(drilling));
        ++number;
    }
    return true;
}

bool PatternCopier::copySweeps(const m3dFeatSweepC& base)
{
    // One limit takes in the sweep and all its sketches, since each motion copies the lot.
    CopyLimit limit(motions_.count());
    if (!limit.admits(base))
        return false;
    std::vector<m3dSketchC> sketches;
    for (const mzComStringC& name : base.getSketchList().getAll()) {
        if (!limit.admits(sketches.emplace_back(siblings_.findSketch(name))))
            return false;
    }

    // One number runs through the sketches of all copies, and each sweep takes that of its first sketch.
    std::int32_t number = 0;
    for (const Matrix4x4& motion : motions_) {
        m3dFeatSweepC sweep = copyOf(base);
        // With three sketches the first sweep gets number 0 and its sketches 0, 1, 2; the second
        // sweep gets 3.
        sweep.setName(itemName("_SWEEP_", number));
        sweep.transform(motion);

        FeatureNames names;
        for (const m3dSketchC& sketch : sketches) {
            const m3dPlaneC plane =
                expansion_.findOrCreatePlane(itemName("_PLANE_", number), sketch.getMatrix() * motion);
            names.append(
                expansion_.copySketch(sketch, itemName("_SKETCH_", number), motion, plane.getName()).getName());
            ++number;
        }
        sweep.getSketchList().assign(names);
        expansion_.addFeature(std::move(sweep));
    }
    return true;
}

bool PatternCopier::copyBodies(const m3dFeatBodyC& base, const m3dPartC& part)
{
    const m3dSketchC sketch = siblings_.findSketch(base.getUsedName());
    const m3dCosSketchC cosmetic = part.getCosmeticSketchOf(sketch);
    if (CopyLimit limit(motions_.count()); !limit.admits(base) || !limit.admits(sketch) || !limit.admits(cosmetic))
        return false;

    const Matrix4x4 frame = sketch.getMatrix();
    // Counts from 1, where the other two kinds start at 0.
    std::int32_t number = 1;
    for (const Matrix4x4& motion : motions_) {
        // The name is read back from the result, because a plane that was found may not bear the
        // name asked for.
        const mzComStringC plane = expansion_.findOrCreatePlane(itemName(" Plane ", number), frame * motion).getName();
        const mzComStringC sketchName = itemName("_SKETCH_", number);
        const m3dSketchC profile = expansion_.copySketch(sketch, sketchName, motion, plane);
        expansion_.copySketch(cosmetic, m3dCosSketchC::nameFor(sketchName), motion, plane);

        m3dFeatBodyC body = copyOf(base);
        body.transform(motion);
        // Bodies are named after the base and not after the pattern: base B gives B_1, B_2, while
        // the sketches take the pattern's name.
        body.setName(base.getName() + "_" + mzComStringC::number(number));
        body.setUsedName(profile.getName());
        expansion_.addFeature(std::move(body));
        ++number;
    }
    return true;
}

mzComStringC PatternCopier::itemName(const mzComStringC& infix, std::int32_t number) const
{
    return expansion_.patternName() + infix + mzComStringC::number(number);
}

} // namespace ovarin
