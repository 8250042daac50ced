#pragma once

#include "libs/model/core/metaTreePtrT.h"

#include <optional>
#include <vector>

namespace ovarin {

/// Steps along siblings, all of them or those with one key, and gives each as an `Item`: a handle or a viewing wrapper.
///
/// A step costs the same whatever changes in the tree meanwhile. The following item is looked up before the present
/// one is handed out, so a loop may change, detach or release its present item, but must leave the following one in
/// place. What it inserts between the two, or appends while on the last item, it does not visit.
template <class Item>
class SiblingIterator {
public:
    /// The end.
    SiblingIterator() = default;

    explicit SiblingIterator(metaTreePtrT first, std::optional<NodeKey> key = {}) : key_(key), following_(seek(first))
    {
        ++*this;
    }

    Item operator*() const { return Item(present_); }
    bool operator==(const SiblingIterator& other) const { return present_ == other.present_; }

    SiblingIterator& operator++()
    {
        present_ = following_;
        following_ = seek(present_.nextSibling());
        return *this;
    }

private:
    metaTreePtrT seek(metaTreePtrT node) const
    {
        while (node && key_ && !node.isKind(*key_))
            node = node.nextSibling();
        return node;
    }

    std::optional<NodeKey> key_;
    metaTreePtrT present_;
    metaTreePtrT following_;
};

/// A node and its following siblings, for a range-based `for`. It does not depend on the wrapper that it came from.
template <class Item = metaTreePtrT>
class SiblingRange {
public:
    explicit SiblingRange(metaTreePtrT first, std::optional<NodeKey> key = {}) : first_(first), key_(key) {}

    SiblingIterator<Item> begin() const { return SiblingIterator<Item>(first_, key_); }
    SiblingIterator<Item> end() const { return {}; }

    /// The items as they stand now, for a loop that rearranges the list or needs positions.
    std::vector<Item> collect() const
    {
        std::vector<Item> items;
        for (Item item : *this)
            items.push_back(std::move(item));
        return items;
    }

private:
    metaTreePtrT first_;
    std::optional<NodeKey> key_;
};

} // namespace ovarin
