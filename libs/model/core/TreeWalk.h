#pragma once

#include "libs/model/core/metaTreePtrT.h"

namespace ovarin {

/// Where a walk goes from a node that it has entered.
enum class Walk { intoChildren, pastChildren, stop };

/// Walks a tree depth first. It is a loop, so no document is too deep or too wide for it.
///
/// `enter(node)` runs before the node's children and returns a `Walk`. `leave(node)` runs after them, and may change
/// what lies below the node. Returns the node at which the walk was stopped, if any.
template <class Enter, class Leave>
metaTreePtrT walkTree(metaTreePtrT start, TreeScope scope, Enter enter, Leave leave)
{
    std::size_t depth = 0;
    for (metaTreePtrT node = start; node;) {
        const Walk walk = enter(node);
        if (walk == Walk::stop)
            return node;
        if (const metaTreePtrT child = walk == Walk::intoChildren ? node.firstChild() : metaTreePtrT()) {
            node = child;
            ++depth;
            continue;
        }

        leave(node);
        for (; depth > 0 && !node.nextSibling(); --depth) {
            node = node.parent();
            leave(node);
        }
        node = depth > 0 || scope == TreeScope::withSiblings ? node.nextSibling() : metaTreePtrT();
    }
    return {};
}

template <class Enter>
metaTreePtrT walkTree(metaTreePtrT start, TreeScope scope, Enter enter)
{
    return walkTree(start, scope, enter, [](metaTreePtrT) {});
}

} // namespace ovarin
