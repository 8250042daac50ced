#pragma once

#include "libs/model/core/metaTreePtrT.h"
#include "libs/platform/Thread.h"

#include <mutex>
#include <optional>
#include <vector>

namespace ovarin {

/// The children that a container has walked so far, so that a loop over positions costs one walk.
///
/// It starts afresh after any change of any tree, and when the parent, the key or the calling thread is another.
class metaNodeChildCacheC {
public:
    /// Which nodes count: the children of `parent`, all of them or those with `key`.
    struct Items {
        metaTreePtrT parent;
        std::optional<NodeKey> key;
    };

    metaNodeChildCacheC() = default;

    /// A copy starts empty, and an assigned cache finds out by itself that it is stale.
    metaNodeChildCacheC(const metaNodeChildCacheC&) noexcept {}
    metaNodeChildCacheC& operator=(const metaNodeChildCacheC&) noexcept { return *this; }

    std::int32_t count(const Items& items);

    /// No node for a position outside the list.
    metaTreePtrT at(const Items& items, std::int32_t index);

private:
    void fill(const Items& items, std::size_t wanted);

    std::mutex lock_;
    std::vector<metaTreePtrT> handles_;
    metaTreePtrT unwalked_;
    metaTreePtrT parent_;
    std::optional<std::u16string> key_;
    std::uint32_t changeCounter_ = 0;
    platform::ThreadId thread_ = 0;
};

} // namespace ovarin
