#pragma once

#include "libs/model3d/features/Bodies.h"
#include "libs/model3d/features/FeatureIndex.h"

namespace ovarin {

/// Rewrites the two-sided bodies of one feature list as one-sided ones that fill the same space.
///
/// As a rule the sketch moves to one end of the body, onto a new plane SKETCH_CPY, and the extent doubles. A sketch
/// that other features use stays, and a copy SKETCH_CPY1, SKETCH_CPY2, ... moves. An extrusion with a draft narrows to
/// both sides, so it is split instead: it, its sketch and its patterns each get a copy NAME_CPY for the other side.
///
/// Nothing else may change the list while the normalizer lives.
class BodyNormalizer {
public:
    explicit BodyNormalizer(const m3dFeatureBaseCollectionC& list) : list_(list.getHandle()), names_(list) {}

    /// False, with nothing changed, unless the body is a two-sided extrusion or revolution among the items of a part,
    /// and has its sketch and, to revolve about, a centre line.
    bool normalize(const m3dFeatBodyC& body);

private:
    /// Who builds on each name.
    struct Dependants {
        std::int32_t sketchUsers = 0;
        std::vector<metaTreePtrT> patterns;
    };

    void split(const m3dFeatBodyC& body, const m3dSketchC& sketch);
    void move(const m3dFeatBodyC& body, const m3dSketchC& sketch, const Matrix4x4& frame, BodyDirection direction);

    /// The body's sketch if nothing else uses it, or else a copy that the body now uses.
    m3dSketchC takeSketch(const m3dFeatBodyC& body, const m3dSketchC& sketch);

    Dependants& dependantsOf(const mzComStringC& name);
    void gatherDependants();

    m3dFeatureBaseCollectionC list_;
    FeatureIndex names_;
    std::unordered_map<std::u16string, Dependants> dependants_;
    int sketchCopies_ = 0;
};

} // namespace ovarin
