#include "standins/tree/Node.h"

#include <atomic>
#include <utility>

namespace ovarin {
namespace {

/// Far from the small numbers that stand for nodes in a file, so that one is not taken for the other.
constexpr std::uintptr_t kFirstId = 0x10000000;

constinit std::atomic<std::uintptr_t> nextId = kFirstId;
constinit std::atomic<std::int64_t> liveNodes = 0;

} // namespace

metaNodeS::metaNodeS() : id(nextId++)
{
    ++liveNodes;
}

metaNodeS::~metaNodeS()
{
    self = nullptr;
    --liveNodes;
}

} // namespace ovarin

namespace ovarin::standin {

void ChainDeleter::operator()(TreeNode* first) const noexcept
{
    while (first) {
        const std::unique_ptr<TreeNode> node(first);
        // The children take their parent's place in the chain, which spares a recursion.
        if (node->lastChild)
            node->lastChild->next = node->next;
        first = node->firstChild ? node->firstChild : node->next;
    }
}

void ChainBuilder::add(OwnedChain node)
{
    TreeNode* const previous = std::exchange(last_, node.get());
    node->previous = previous;
    if (previous)
        previous->next = node.release();
    else
        first_ = std::move(node);
}

OwnedChain makeNode(TreeNode::Kind kind, std::u16string characters, double number)
{
    OwnedChain node(new TreeNode);
    node->kind = kind;
    node->characters = std::move(characters);
    node->number = number;
    return node;
}

OwnedChain copyNodes(const TreeNode& node, TreeScope scope)
{
    ChainBuilder copies;
    for (const TreeNode* source = &node; source; source = scope == TreeScope::withSiblings ? source->next : nullptr) {
        OwnedChain copy = makeNode(source->kind, source->characters, source->number);
        if (source->firstChild)
            attachChain(*copy, nullptr, copyNodes(*source->firstChild, TreeScope::withSiblings));
        copies.add(std::move(copy));
    }
    return copies.take();
}

bool equalNodes(const TreeNode& first, const TreeNode& second, TreeScope scope)
{
    const TreeNode* a = &first;
    const TreeNode* b = &second;
    for (; a && b; a = a->next, b = b->next) {
        if (a->kind != b->kind || a->characters != b->characters || a->number != b->number)
            return false;
        if (a->firstChild && b->firstChild ? !equalNodes(*a->firstChild, *b->firstChild, TreeScope::withSiblings)
                                           : a->firstChild != b->firstChild)
            return false;
        if (scope == TreeScope::nodeOnly)
            return true;
    }
    return a == b;
}

void attachChain(TreeNode& parent, TreeNode* previous, OwnedChain chain)
{
    TreeNode* const first = chain.release();
    TreeNode* last = first;
    for (TreeNode* node = first; node; node = node->next) {
        node->parent = &parent;
        last = node;
    }
    if (!last)
        return;

    TreeNode* const following = std::exchange(previous ? previous->next : parent.firstChild, first);
    (following ? following->previous : parent.lastChild) = last;
    first->previous = previous;
    last->next = following;
}

void detachNode(TreeNode& node)
{
    if (!node.parent)
        return;
    (node.previous ? node.previous->next : node.parent->firstChild) = node.next;
    (node.next ? node.next->previous : node.parent->lastChild) = node.previous;
    node.parent = node.previous = node.next = nullptr;
}

void releaseChildren(TreeNode& node)
{
    const OwnedChain children(node.firstChild);
    node.firstChild = node.lastChild = nullptr;
}

std::int64_t liveNodeCount()
{
    return liveNodes;
}

} // namespace ovarin::standin
