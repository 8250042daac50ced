#pragma once

#include "libs/model/core/metaObjectC.h"

namespace ovarin {

/// Gathers unattached nodes as siblings, to be attached in one step. It releases what it still holds at its end.
class NodeChain {
public:
    /// Takes over a single unattached node; no node is ignored.
    void add(metaTreePtrT node)
    {
        if (!node)
            return;
        if (first_.isValid())
            last_.linkSibling(node);
        else
            first_.attach(node, Ownership::own);
        last_ = node;
    }

    /// Hands the chain to the caller and starts a new one.
    [[nodiscard]] metaTreePtrT take()
    {
        const metaTreePtrT first = first_.disown();
        first_.attach({});
        return first;
    }

    /// Appends the chain to the children of `parent`, if that takes children.
    void appendTo(metaTreePtrT parent)
    {
        if (parent.isKeyed())
            parent.append(take());
    }

private:
    metaObjectC first_;
    metaTreePtrT last_;
};

} // namespace ovarin
