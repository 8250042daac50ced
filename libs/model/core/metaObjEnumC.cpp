#include "libs/model/core/metaObjEnumC.h"

namespace ovarin {

metaObjEnumC::metaObjEnumC(metaTreePtrT start, Mode mode) : mode_(mode)
{
    startAt(start);
}

metaObjEnumC::metaObjEnumC(const metaObjEnumC& other, Mode mode) : metaObjEnumC(other.survivingNode(), mode) {}

metaObjEnumC& metaObjEnumC::operator=(const metaObjEnumC& other)
{
    if (this != &other) {
        mode_ = other.mode_;
        startAt(other.survivingNode());
    }
    return *this;
}

metaTreePtrT metaObjEnumC::current()
{
    if (treeHasChanged() && !survivingNode())
        restart();
    return current_;
}

bool metaObjEnumC::next()
{
    if (treeHasChanged())
        restart();
    else if (const metaTreePtrT following = current_.nextSibling())
        moveToFirstUnvisited(following);
    else
        return false;
    return static_cast<bool>(current_);
}

void metaObjEnumC::startAt(metaTreePtrT node)
{
    visited_.clear();
    parent_ = node.parent();
    counter_ = node ? metaTreeApi::changeCounter() : 0;
    moveToFirstUnvisited(node);
}

bool metaObjEnumC::treeHasChanged() const
{
    return mode_ == Mode::tracking && parent_ && counter_ != metaTreeApi::changeCounter();
}

/// The current node, unless a change has taken it from its parent.
metaTreePtrT metaObjEnumC::survivingNode() const
{
    if (!treeHasChanged())
        return current_;
    for (metaTreePtrT child = parent_.firstChild(); child; child = child.nextSibling()) {
        // A new node may have been given the handle of a released one.
        if (child == current_ && child.identity() == currentIdentity_)
            return child;
    }
    return {};
}

void metaObjEnumC::restart()
{
    counter_ = metaTreeApi::changeCounter();
    moveToFirstUnvisited(parent_.firstChild());
}

void metaObjEnumC::moveToFirstUnvisited(metaTreePtrT candidate)
{
    while (candidate && !visited_.insert(candidate.identity()).second)
        candidate = candidate.nextSibling();
    current_ = candidate;
    currentIdentity_ = candidate.identity();
}

} // namespace ovarin
