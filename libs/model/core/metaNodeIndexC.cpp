#include "libs/model/core/metaNodeIndexC.h"

#include "libs/model/core/TreeWalk.h"

namespace ovarin {

void metaNodeIndexC::setRoot(metaTreePtrT root, TreeScope scope)
{
    root_ = root;
    scope_ = scope;
    builtAtChange_.reset();
}

void metaNodeIndexC::rebuild(bool force)
{
    if (builtAtChange_ && (!force || *builtAtChange_ == metaTreeApi::changeCounter()))
        return;

    nodes_.clear();
    numbersById_.clear();
    walkTree(root_, scope_, [this](metaTreePtrT node) {
        nodes_.push_back(node);
        numbersById_.emplace(node.id(), static_cast<std::uint32_t>(nodes_.size()));
        return Walk::intoChildren;
    });
    if (root_)
        builtAtChange_ = metaTreeApi::changeCounter();
}

metaTreePtrT metaNodeIndexC::byNumber(std::uint32_t number, bool force)
{
    rebuild(force);
    return number >= 1 && number <= nodes_.size() ? nodes_[number - 1] : metaTreePtrT();
}

std::uint32_t metaNodeIndexC::numberOfId(std::uintptr_t id, bool force)
{
    rebuild(force);
    const auto found = numbersById_.find(id);
    return found != numbersById_.end() ? found->second : 0;
}

void metaNodeIndexC::withdraw(metaTreePtrT node)
{
    if (const std::uint32_t number = numberOf(node)) {
        nodes_[number - 1] = {};
        numbersById_.erase(node.id());
    }
}

} // namespace ovarin
