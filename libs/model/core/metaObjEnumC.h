#pragma once

#include "libs/model/core/metaTreePtrT.h"

#include <set>

namespace ovarin {

/// Walks the children of one node while the loop rearranges them:
///
///     if (items.isValid()) do use(items.current()); while (items.next());
///
/// After any change of any tree it goes on with the first child that it has not stood on, so it visits no child twice
/// and never returns a removed one. That makes a loop that writes at each step quadratic: such a loop wants
/// `metaObjectC::children`.
class metaObjEnumC {
public:
    enum class Mode {
        tracking,
        fixed, ///< follows the siblings and notices no change; its node must not be removed
    };

    metaObjEnumC() = default;
    explicit metaObjEnumC(metaTreePtrT start, Mode mode = Mode::tracking);

    /// A copy starts at the other's node and has visited nothing else.
    metaObjEnumC(const metaObjEnumC& other, Mode mode);
    metaObjEnumC(const metaObjEnumC& other) : metaObjEnumC(other, other.mode_) {}
    metaObjEnumC& operator=(const metaObjEnumC& other);

    bool isValid() { return static_cast<bool>(current()); }
    metaTreePtrT current();
    bool currentIsKind(NodeKey key) { return current().isKind(key); }

    /// False at the end. Unless the tree has changed, the enumerator then still stands on the last child.
    bool next();

private:
    void startAt(metaTreePtrT node);
    bool treeHasChanged() const;
    metaTreePtrT survivingNode() const;
    void restart();
    void moveToFirstUnvisited(metaTreePtrT candidate);

    std::set<std::uint32_t> visited_;
    metaTreePtrT parent_;
    metaTreePtrT current_;
    std::uint32_t currentIdentity_ = 0;
    std::uint32_t counter_ = 0;
    Mode mode_ = Mode::tracking;
};

} // namespace ovarin
