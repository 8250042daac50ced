#pragma once

#include "libs/model/core/metaObjectC.h"

namespace ovarin {

/// The base of the classes of a 2D document.
class m2dBaseObjC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;
};

/// The base of the items that a figure draws.
class m2dShapeBaseC : public m2dBaseObjC {
public:
    using m2dBaseObjC::m2dBaseObjC;
};

} // namespace ovarin
