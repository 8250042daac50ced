#pragma once

#include "libs/TRovCore/loader/engine/mzIDispatchC.h"
#include "libs/model/core/metaTreePtrT.h"

namespace ovarin::TRovCadXchg {

/// A catalogue object that stands for `node`, which must outlive it. Empty when the catalogue has none for the key.
mzIDispatchC getDispatchFromMetaObject(metaTreePtrT node);

/// Has the catalogue fill in the creation options of the document `anyObject`. True when it confirms.
bool setupMetaCreationOptions(metaTreePtrT anyObject);

} // namespace ovarin::TRovCadXchg
