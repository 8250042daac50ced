// Putting a block in its place, and a new part in the place of an old one.
#pragma once

#include "libs/host/Application.h"
#include "libs/model/math/vectorC3d.h"

namespace ovarin {

/// Where a block stands in its parent. The rotation is in radians.
struct Placement {
    vectorC3d position{};
    double rotation = 0.0;
    vectorC3d scale{1.0, 1.0, 1.0};
};

/// The reference's insertion point and rotation. Its scale is not read: a successor has its true size.
/// Raises a `ComError` when the host does not tell, and E_POINTER for an empty reference.
Placement placementOf(const IAcadBlockReferencePtr& reference);

/// The host's `InsertBlock`, with the configured password. `name` is a block's, or the path of a drawing file.
HRESULT insertBlock(const IAcadBlockPtr& parent, const mzComStringC& name, const Placement& placement,
                    IAcadBlockReferencePtr& result);

/// Exchanges `reference` for a new one to the same block. A reference has only the attributes that its block defined
/// when it was inserted. E_FAIL when the host refuses either step.
HRESULT reinsertBlock(const IAcadBlockPtr& parent, const mzComStringC& name, const Placement& placement,
                      IAcadBlockReferencePtr& reference);

/// A block under construction, with the reference that stands for it meanwhile.
struct NewBlock {
    /// Adds an empty block, under a name that is made from `wishedName` and not yet taken, and inserts it.
    HRESULT begin(const IAcadDocumentPtr& document, const mzComStringC& wishedName, const IAcadBlockPtr& parent,
                  const Placement& placement);

    mzComStringC name;
    IAcadBlockPtr definition;
    IAcadBlockReferencePtr reference;
};

/// The targets that a 2D document can replace. An object that cannot be asked is none of them.
bool isNothingOrBlockReference(const IDispatchPtr& target);

/// Deletes `old` only after `buildSuccessor` has succeeded, so that no failure costs the user a part. E_FAIL when
/// either step fails; the drawing holds both parts if it was the second.
template <class Build>
HRESULT supersede(const IAcadEntityPtr& old, const Build& buildSuccessor)
{
    return FAILED(buildSuccessor()) || FAILED(old.Delete()) ? E_FAIL : S_OK;
}

} // namespace ovarin
