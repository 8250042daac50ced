#pragma once

#include "libs/model/drawing/m2dBaseObjC.h"
#include "libs/model/lists/metaObjKeyContainerC.h"

namespace ovarin {

class m2dContourC : public m2dBaseObjC {
public:
    using m2dBaseObjC::m2dBaseObjC;
    static constexpr NodeKey classKey() { return u"CONTOUR"; }
};

class m2dSilhouetteItemsC : public metaObjKeyContainerTemplateC<m2dContourC> {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;
    static constexpr NodeKey classKey() { return u"SILITEMS"; }
};

/// The outline of a figure that hides what lies behind it.
class m2dSilhouetteC : public m2dBaseObjC {
public:
    using m2dBaseObjC::m2dBaseObjC;
    static constexpr NodeKey classKey() { return u"SILHOUETTE"; }

    /// A missing list is not created, and counts as empty.
    m2dSilhouetteItemsC findItems() const { return existingChild<m2dSilhouetteItemsC>(); }
};

} // namespace ovarin
