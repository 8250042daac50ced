/*
 * Walks the children of a node only as far as a request needs and remembers the matches.
 * `unwalked_` is where the next request resumes, so asking for position 4 after 3 continues from
 * there. The lock covers both the walk and the reading of its result.
 */
#include "libs/model/lists/metaNodeChildCacheC.h"

#include <limits>

namespace ovarin {

std::int32_t metaNodeChildCacheC::count(const Items& items)
{
    if (!items.parent)
        return 0;
    const std::lock_guard lock(lock_);
    // No list reaches this limit, so the walk runs to the last child.
    fill(items, std::numeric_limits<std::size_t>::max());
    return static_cast<std::int32_t>(handles_.size());
}

metaTreePtrT metaNodeChildCacheC::at(const Items& items, std::int32_t index)
{
    if (!items.parent || index < 0)
        return {};
    const auto position = static_cast<std::size_t>(index);
    const std::lock_guard lock(lock_);
    fill(items, position + 1);
    return position < handles_.size() ? handles_[position] : metaTreePtrT();
}

void metaNodeChildCacheC::fill(const Items& items, std::size_t wanted)
{
    const std::uint32_t changeCounter = metaTreeApi::changeCounter();
    const platform::ThreadId thread = platform::currentThreadId();
    if (parent_ != items.parent || key_ != items.key || changeCounter_ != changeCounter || thread_ != thread) {
        // The key is copied into a string of the cache's own, so it can be compared on later
        // calls.
        key_ = items.key;
        parent_ = items.parent;
        changeCounter_ = changeCounter;
        thread_ = thread;
        handles_.clear();
        unwalked_ = parent_.firstChild();
    }

    for (; unwalked_ && handles_.size() < wanted; unwalked_ = unwalked_.nextSibling()) {
        if (!key_ || unwalked_.isKind(*key_))
            handles_.push_back(unwalked_);
    }
}

} // namespace ovarin
