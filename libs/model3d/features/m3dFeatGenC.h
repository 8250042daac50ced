#pragma once

#include "libs/model3d/core/m3dGeomOpBaseC.h"
#include "libs/model3d/features/FeatureAxes.h"

namespace ovarin {

class FeatureIndex;
class m3dFeatAlternateHistoryC;
class m3dFeatPatternC;
class m3dFeatureBaseCollectionC;

/// Features refer to each other by name, and by nothing else.
using FeatureNames = pageMemC<mzComStringC>;

enum class BodyKind { additive, subtractive, none };

/// One step in the construction of a part. It may carry annotations, and an alternate history: simpler features that
/// give the same shape.
///
/// The operations that this class adds are dispatched by key. `scale` and `transform` are not: here they reach only the
/// annotations and the history, and a feature of unknown kind wants `as<m3dGeomOpBaseC>()`.
class m3dFeatGenC : public virtual m3dGeomOpBaseC {
public:
    using m3dGeomOpBaseC::m3dGeomOpBaseC;

    mzComStringC getName(bool* ok = nullptr) const { return child<metaObjStrC>(u"NAME").get(ok); }
    void setName(const mzComStringC& name) const { child<metaObjStrC>(u"NAME").set(name); }

    /// The kind of a body or of a plane.
    mzComStringC getType(bool* ok = nullptr) const { return child<metaObjKeyC>(u"TYP").get(ok); }
    void setType(const mzComStringC& type) const { child<metaObjKeyC>(u"TYP").set(type); }

    m3dFeatAlternateHistoryC getAlternateHistory() const;
    m3dFeatureBaseCollectionC getOwnerList() const;

    /// The patterns in the feature's own list that repeat it, and the first of them.
    std::vector<m3dFeatPatternC> findPatternsOf() const;
    m3dFeatPatternC findPatternOf() const;

    bool scale(double factor) const override;
    bool transform(const Matrix4x4& matrix) const override;

    /// Appends the feature's axes and returns the length of the list, or 0 for a kind of feature that never has any.
    std::int32_t collectAxes(m3dFeatureAxisListT& axes) const;

    /// `collectAxes` with the names of the feature's own list at hand, which a walk over the list gathers only once.
    virtual std::int32_t appendAxes(m3dFeatureAxisListT& axes, const FeatureIndex& siblings) const;

    virtual BodyKind getBodyKind() const;

    /// Replaces a pattern or a drilling by the explicit features that it stands for; any other feature stays, and
    /// answers true. False when it cannot be done, and nothing has changed. **A replaced node is released**, at the
    /// latest with this wrapper.
    virtual bool expand();

    /// Appends the names of the features that this one builds on.
    virtual bool getReferencedFeatures(FeatureNames& names) const;

    /// Returns how many references were changed, those in the alternate history included.
    virtual std::int32_t renameReferencedFeature(const mzComStringC& oldName, const mzComStringC& newName) const;

    /// Puts the items of the alternate history in the feature's place, named ITEM_ALT_FEATURE. Patterns and sketches
    /// that named the feature then name the last of them, and detail levels all of them. What only this feature built
    /// on is removed, and this wrapper becomes the owner of the feature's node.
    ///
    /// False, with nothing changed, when the history is missing or empty or the feature stands in no list.
    bool replaceByAlternateHistory();

protected:
    std::int32_t renameInHistory(const mzComStringC& oldName, const mzComStringC& newName) const;
};

} // namespace ovarin
