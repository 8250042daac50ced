// Where in the Mechanical structure an import, an added view or a replacement goes. Host failures are raised.
#pragma once

#include "libs/host/mechanical/Structure.h"
#include "plugin/import/Placement.h"

namespace ovarin {

/// Where the views of a delivered part are built. Without any of its objects, that is a new component at the top.
struct Destination {
    /// Inside `targetView`.
    Placement placement;
    /// The view in which the new ones are nested.
    IMcadComponentViewPtr targetView = {};
    /// The component that gets them. Without one, a component is created under `parent`.
    IMcadComponentPtr owner = {};
    IMcadComponentPtr parent = {};
};

/// Lets the user pick a view of the component to extend. The result has that component as its owner, and lies beside
/// the picked view at the world placement `wanted`. Raises when the pick is cancelled or hits no component.
Destination pickComponentToExtend(const Placement& wanted);

/// What the user has picked for replacement: a view of a component, or a block reference outside the structure.
class ReplacedPart {
public:
    /// Changes nothing yet. Raises E_POINTER when the object is neither.
    explicit ReplacedPart(const IDispatchPtr& pToReplace);

    /// The place of this part. The old component is kept as the owner when its definition has that name in any case.
    Destination successor(const mzComStringC& componentName) const;

    /// For when the successor is complete. A component goes with its last view.
    HRESULT remove() const;

private:
    IAcadBlockReferencePtr plainReference_;
    IMcadFolderPtr folder_;
    IMcadComponentPtr component_;
    Destination place_;
};

} // namespace ovarin
