#pragma once

#include "libs/model/core/metaObjectC.h"

namespace ovarin {

/// The base of the objects in a shell document, which describes a native drawing on its way to or from the catalogue.
class pShellBaseC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;
};

} // namespace ovarin
