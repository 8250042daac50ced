#pragma once

#include "libs/model3d/features/FeatureLists.h"
#include "libs/model3d/features/m3dSketchC.h"

#include <string>
#include <unordered_map>

namespace ovarin {

/// What `findFeatureByName` would answer for each name at the time the index is made. Making it changes nothing.
class FeatureIndex {
public:
    explicit FeatureIndex(const m3dFeatureBaseCollectionC& list);

    /// Both give no node for an unknown name, and the second none for a feature of another kind.
    m3dFeatGenC find(const mzComStringC& name) const;
    m3dSketchC findSketch(const mzComStringC& name) const;

private:
    std::unordered_map<std::u16string, metaTreePtrT> features_;
};

} // namespace ovarin
