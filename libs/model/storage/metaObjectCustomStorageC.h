#pragma once

#include "libs/model/core/metaNodeIndexC.h"
#include "libs/model/core/metaObjectC.h"

namespace ovarin {

/// What the hooks of one save or load share.
struct StorageWalk {
    /// The node at which the walk starts, and how much it covers from there.
    metaTreePtrT root;
    TreeScope scope;

    /// The positions of the covered nodes in the file. The first reference that needs them makes them.
    std::optional<metaNodeIndexC> positions;
};

/// A node that stands in a file otherwise than in memory, and the passes that convert such nodes.
///
/// The hooks are dispatched by key, and return whether they did something. Each pass but the copying reaches a node
/// after its children, so a hook may change what lies below its node.
class metaObjectCustomStorageC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    /// Before saving: first on the document itself.
    virtual bool prepareSave(StorageWalk& walk) const;
    /// Then the unattached copy that stands for this node in the file; none has it copied the ordinary way.
    virtual metaTreePtrT copyForSave(StorageWalk& walk) const;
    /// Last on the copy that is written.
    virtual bool finishSave(StorageWalk& walk) const;

    /// After loading, in this order.
    virtual bool prepareLoad(StorageWalk& walk) const;
    virtual bool resolveLoad(StorageWalk& walk) const;
    virtual bool finishLoad(StorageWalk& walk) const;

    /// Whether a class of custom storage is registered for the node's key.
    static bool isCustomStorage(metaTreePtrT node);
    static bool containsCustomStorage(metaTreePtrT node, TreeScope scope);

    /// The owner of the copy to write in place of the node. It has no node when there is nothing to convert.
    static metaObjectC prepareSaveCopy(metaTreePtrT node, TreeScope scope);

    static void runLoadHooks(metaTreePtrT node, TreeScope scope);
};

} // namespace ovarin
