#pragma once

#include "libs/model/core/metaTreePtrT.h"

namespace ovarin {

enum class Ownership {
    view, ///< somebody else releases the node, as a rule its parent
    own,  ///< the wrapper releases the node, which is unattached
};

/// The state of every wrapper: one node or none, and whether the wrapper owns it.
///
/// A copy of a view is a second view. **A copy of an owner owns a copy of the whole tree**, so pass documents by
/// reference. Moving hands the node over.
class metaObjectVirtualDataBaseC {
public:
    metaObjectVirtualDataBaseC() = default;
    metaObjectVirtualDataBaseC(metaTreePtrT node, Ownership ownership);

    /// With `view`, a view of the source's node. With `own`, the owner of a viewed node or of a copy of an owned one.
    metaObjectVirtualDataBaseC(const metaObjectVirtualDataBaseC& source, Ownership ownership);

    metaObjectVirtualDataBaseC(const metaObjectVirtualDataBaseC& source);
    metaObjectVirtualDataBaseC(metaObjectVirtualDataBaseC&& source) noexcept;

    /// There is no move assignment: a class that reaches this base along two paths would run it twice.
    metaObjectVirtualDataBaseC& operator=(const metaObjectVirtualDataBaseC& source);

    virtual ~metaObjectVirtualDataBaseC();

    /// Does nothing when this wrapper has a node.
    void assignIfEmpty(const metaObjectVirtualDataBaseC& source);
    void assignIfEmpty(const metaObjectVirtualDataBaseC& source, Ownership ownership);

    /// Holds `node` in place of the present one, which is released if owned. When `node` is part of the owned tree,
    /// the rest of that tree goes and the wrapper owns `node`, whatever was asked: nobody else would release it.
    void attach(metaTreePtrT node, Ownership ownership = Ownership::view);

    /// Turns the wrapper into a view and returns the node, for which the caller is now responsible.
    metaTreePtrT disown();

    metaTreePtrT getHandle() const { return node_; }
    metaTreePtrT& handleRef(metaTreePtrT& out) const { return out = node_; }
    bool isValid() const { return static_cast<bool>(node_); }
    Ownership ownership() const { return ownership_; }

private:
    metaTreePtrT node_;
    Ownership ownership_ = Ownership::view;
};

} // namespace ovarin
