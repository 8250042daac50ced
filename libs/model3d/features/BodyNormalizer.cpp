#include "libs/model3d/features/BodyNormalizer.h"

#include "libs/model3d/features/Planes.h"
#include "libs/model3d/features/m3dFeatSweepC.h"
#include "libs/model3d/patterns/m3dFeatPatternC.h"

namespace ovarin {
namespace {

mzComStringC copyName(const mzComStringC& name)
{
    return name + "_CPY";
}

} // namespace

bool BodyNormalizer::normalize(const m3dFeatBodyC& body)
{
    if (body.getDirection() != BodyDirection::bothSides || !isPartItemsNode(list_.getHandle()))
        return false;

    const m3dSketchC sketch = names_.findSketch(body.getUsedName());
    if (!sketch.isValid())
        return false;

    const double extent = body.getExtentNode().get();
    if (body.isExtrude()) {
        if (body.as<m3dFeatExtrudeC>().isDrafted()) {
            split(body, sketch);
        } else {
            Matrix4x4 frame = sketch.getMatrix();
            frame.setOrigin(frame.origin() - extent * frame.normal());
            move(body, sketch, frame, BodyDirection::alongNormal);
        }
        return true;
    }

    vectorC3d start;
    vectorC3d end;
    if (!body.isRotate() || !sketch.getCenterLine3d(start, end) || normalized(end - start) == vectorC3d{})
        return false;
    const Matrix4x4 frame = sketch.getMatrix() * rotationMatrixAboutLine(start, end - start, extent);
    move(body, sketch, frame, BodyDirection::againstNormal);
    return true;
}

void BodyNormalizer::split(const m3dFeatBodyC& body, const m3dSketchC& sketch)
{
    const std::vector<metaTreePtrT>& patterns = dependantsOf(body.getName()).patterns;

    const m3dFeatBodyC otherSide = duplicateFeature(body, copyName(body.getName()));
    otherSide.setUsedName(duplicateFeature(sketch, copyName(sketch.getName())).getName());
    otherSide.setDirection(BodyDirection::againstNormal);
    body.setDirection(BodyDirection::alongNormal);

    for (const metaTreePtrT node : patterns) {
        const m3dFeatPatternC pattern(node);
        duplicateFeature(pattern, copyName(pattern.getName())).getBaseFeatureRef().setName(otherSide.getName());
    }
}

void BodyNormalizer::move(const m3dFeatBodyC& body, const m3dSketchC& sketch, const Matrix4x4& frame,
                          BodyDirection direction)
{
    const m3dSketchC moved = takeSketch(body, sketch);
    const mzComStringC planeName = copyName(moved.getName());
    list_.insertFeature(m3dAbsPlaneC(planeName, frame), Transfer::node, moved.getHandle());

    moved.setMatrix(frame);
    moved.removeChild(m3dSketchOnC::classKey());
    moved.getSketchOn().setPlane(planeName);

    body.setExtent(2.0 * body.getExtentNode().get());
    body.setDirection(direction);
}

m3dSketchC BodyNormalizer::takeSketch(const m3dFeatBodyC& body, const m3dSketchC& sketch)
{
    std::int32_t& users = dependantsOf(sketch.getName()).sketchUsers;
    if (users <= 1)
        return sketch;
    --users;

    // The number keeps SKETCH_CPY free for the plane of the original, which its last user may yet move.
    mzComStringC name;
    do
        name = copyName(sketch.getName()) + mzComStringC::number(++sketchCopies_);
    while (names_.find(name).isValid() || names_.find(copyName(name)).isValid());

    body.setUsedName(name);
    return duplicateFeature(sketch, name);
}

BodyNormalizer::Dependants& BodyNormalizer::dependantsOf(const mzComStringC& name)
{
    // Reading the references creates missing fields, so it waits for the first body that is really rewritten.
    if (dependants_.empty())
        gatherDependants();
    return dependants_[name.toU16String()];
}

void BodyNormalizer::gatherDependants()
{
    for (const m3dFeatGenC& feature : list_.getAllFeatures()) {
        FeatureNames sketches;
        if (feature.getBodyKind() != BodyKind::none || feature.isKind(m3dFeatSweepC::classKey()))
            feature.getReferencedFeatures(sketches);
        for (const mzComStringC& sketch : sketches)
            ++dependants_[sketch.toU16String()].sketchUsers;
    }
    for (const m3dFeatPatternC& pattern : list_.children<m3dFeatPatternC>(m3dFeatPatternC::classKey()))
        dependants_[pattern.getBaseFeatureRef().getName().toU16String()].patterns.push_back(pattern.getHandle());
}

} // namespace ovarin
