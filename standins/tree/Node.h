#pragma once

#include "libs/TRovMetaApi/IMetaTreeApi.h"

#include <memory>
#include <string>

namespace ovarin {

/// One heap block for each node, so that the sanitizers see a leaked node and the use of a released one.
struct metaNodeS {
    enum class Kind { empty, keyed, text, number };

    metaNodeS();
    metaNodeS(const metaNodeS&) = delete;
    metaNodeS& operator=(const metaNodeS&) = delete;
    ~metaNodeS();

    Kind kind = Kind::empty;
    /// The key or the text.
    std::u16string characters;
    double number = 0.0;

    metaNodeS* parent = nullptr;
    metaNodeS* previous = nullptr;
    metaNodeS* next = nullptr;
    metaNodeS* firstChild = nullptr;
    metaNodeS* lastChild = nullptr;

    std::uintptr_t id;
    /// Points to the node while it lives. Where there are no sanitizers, this is what gives a released node away.
    const metaNodeS* volatile self = this;
};

} // namespace ovarin

namespace ovarin::standin {

using TreeNode = metaNodeS;

struct ChainDeleter {
    void operator()(TreeNode* first) const noexcept;
};

/// Owns an unattached node, its subtree and the chain behind it.
using OwnedChain = std::unique_ptr<TreeNode, ChainDeleter>;

/// Builds a chain from the front.
class ChainBuilder {
public:
    void add(OwnedChain node);
    OwnedChain take() { return std::move(first_); }

private:
    OwnedChain first_;
    TreeNode* last_ = nullptr;
};

OwnedChain makeNode(TreeNode::Kind kind, std::u16string characters = {}, double number = 0.0);
OwnedChain copyNodes(const TreeNode& node, TreeScope scope);
bool equalNodes(const TreeNode& first, const TreeNode& second, TreeScope scope);

/// Makes the chain children of `parent`, behind `previous`, or at the front when that is null.
void attachChain(TreeNode& parent, TreeNode* previous, OwnedChain chain);
void detachNode(TreeNode& node);
void releaseChildren(TreeNode& node);

std::int64_t liveNodeCount();

} // namespace ovarin::standin
