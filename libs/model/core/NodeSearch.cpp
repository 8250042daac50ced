#include "libs/model/core/NodeSearch.h"

#include "libs/model/core/TreeWalk.h"

namespace ovarin {

metaTreePtrT metaNodeSearch(metaTreePtrT start, const metaNodeCompareInterfaceC& predicate, std::int32_t depth)
{
    for (metaTreePtrT node = start; node; node = node.nextSibling()) {
        if (predicate.matches(node))
            return node;
        if (depth <= 0)
            continue;
        if (const metaTreePtrT below = metaNodeSearch(node.firstChild(), predicate, depth - 1))
            return below;
    }
    return {};
}

metaTreePtrT metaNodeSearchByKey(metaTreePtrT start, NodeKey key, std::int32_t depth)
{
    return metaNodeSearch(start, metaNodeCompareKeyC(key), depth);
}

metaTreePtrT metaNodeFindById(metaTreePtrT start, std::uintptr_t id, metaTreePtrT excluded)
{
    const auto visit = [&](metaTreePtrT node) {
        if (node.id() == id)
            return Walk::stop;
        return node.firstChild() == excluded ? Walk::pastChildren : Walk::intoChildren;
    };

    for (metaTreePtrT level = start; level && id != 0;) {
        if (const metaTreePtrT found = walkTree(level, TreeScope::withSiblings, visit))
            return found;
        const metaTreePtrT parent = level.parent();
        if (parent == excluded)
            break;
        excluded = std::exchange(level, parent);
    }
    return {};
}

} // namespace ovarin
