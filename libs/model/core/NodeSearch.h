#pragma once

#include "libs/model/core/metaTreePtrT.h"

namespace ovarin {

class metaNodeCompareInterfaceC {
public:
    virtual ~metaNodeCompareInterfaceC() = default;
    virtual bool matches(metaTreePtrT node) const = 0;
};

/// Matches the keyed nodes with one key, whose characters must outlast it.
class metaNodeCompareKeyC final : public metaNodeCompareInterfaceC {
public:
    explicit metaNodeCompareKeyC(NodeKey key) : key_(key) {}
    bool matches(metaTreePtrT node) const override { return node.isKind(key_); }

private:
    NodeKey key_;
};

/// The first match, in document order, among `start`, its following siblings and `depth` levels below them.
metaTreePtrT metaNodeSearch(metaTreePtrT start, const metaNodeCompareInterfaceC& predicate, std::int32_t depth = 0);
metaTreePtrT metaNodeSearchByKey(metaTreePtrT start, NodeKey key, std::int32_t depth = 0);

/// The node with that id in the tree of `start`. The search begins there and widens one level at a time. It neither
/// climbs to `excluded` nor descends to it where that is a first child.
metaTreePtrT metaNodeFindById(metaTreePtrT start, std::uintptr_t id, metaTreePtrT excluded = {});

} // namespace ovarin
