#pragma once

#include "libs/model/core/metaTreePtrT.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace ovarin {

/// Numbers the nodes of a tree 1, 2, ... in the order in which they are written. The number 0 is no node.
///
/// The first lookup builds the index. Later ones answer from that build, however the tree has changed, unless they
/// force a fresh one.
class metaNodeIndexC {
public:
    void setRoot(metaTreePtrT root, TreeScope scope = TreeScope::withSiblings);
    void rebuild(bool force = false);

    metaTreePtrT byNumber(std::uint32_t number, bool force = false);
    std::uint32_t numberOf(metaTreePtrT node, bool force = false) { return numberOfId(node.id(), force); }
    std::uint32_t numberOfId(std::uintptr_t id, bool force = false);

    /// Until the next build, the node has no number and its number no node. The others keep theirs.
    void withdraw(metaTreePtrT node);

private:
    std::vector<metaTreePtrT> nodes_;
    std::unordered_map<std::uintptr_t, std::uint32_t> numbersById_;
    metaTreePtrT root_;
    TreeScope scope_ = TreeScope::withSiblings;
    std::optional<std::uint32_t> builtAtChange_;
};

} // namespace ovarin
