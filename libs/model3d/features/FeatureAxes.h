#pragma once

#include "libs/model/lists/pageMemC.h"
#include "libs/model/math/Matrix4x4.h"

namespace ovarin {

/// The axis of a round feature, from which a view draws a centre line or a centre mark.
struct m3dFeatureAxisS {
    enum class Kind : std::uint32_t { unclassified, alongView, acrossView };

    vectorC3d start;
    vectorC3d end;
    Kind kind = Kind::unclassified;
    std::uint32_t docNr = 0; ///< the document number of the part; the part fills it in
    double diameter = 0.0;   ///< of the cylinder about the axis that encloses the feature
};

using m3dFeatureAxisListT = pageMemC<m3dFeatureAxisS>;

/// Sets the kind for a view along that direction. False for an axis that is oblique to it or has no length.
bool classifyFeatureAxis(m3dFeatureAxisS& axis, vectorC3d viewDirection);

void transformAxisPoints(m3dFeatureAxisS& axis, const Matrix4x4& matrix);

} // namespace ovarin
