#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"
#include "libs/TRovMetaApi/IMetaTreeApi.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ovarin {

/// The key of a node, such as `u"LINE"`. Keys are compared with regard to case, and without building a string.
using NodeKey = std::u16string_view;

/// The tree library's interface, loaded on the first request. When it cannot be had, the user is told, the result is
/// null and the next request tries again.
IMetaTreeApi* getMetaTreeApi();

/// The handle of one node, or of none. It owns nothing and is passed by value.
///
/// Without a node, or without the tree library, every operation does nothing and gives zero, false or an empty text.
class metaTreePtrT {
public:
    constexpr metaTreePtrT() = default;
    constexpr explicit metaTreePtrT(metaNodeS* node) : node_(node) {}

    constexpr metaNodeS* raw() const { return node_; }
    constexpr explicit operator bool() const { return node_ != nullptr; }
    constexpr bool operator==(const metaTreePtrT&) const = default;

    bool isKeyed() const;
    bool isText() const;
    bool isNumber() const;

    /// Whether the node is keyed and carries this key.
    bool isKind(NodeKey key) const;

    /// The views last until the node is changed or released; `getKey` and `getString` give copies.
    NodeKey keyView() const;
    std::u16string_view textView() const;
    mzComStringC getKey() const;
    mzComStringC getString() const;
    double getNumber() const;

    /// The writes do not ask what kind of node they overwrite; the value holders do.
    void setKey(NodeKey key) const;
    void setString(const mzComStringC& text) const;
    void setNumber(double value) const;
    void setInteger(std::int32_t value) const;
    void copyKeyFrom(metaTreePtrT source) const;

    metaTreePtrT parent() const;
    metaTreePtrT nextSibling() const;
    metaTreePtrT firstChild() const;

    /// None for a negative number of steps, or past the last sibling.
    metaTreePtrT stepSiblings(std::int32_t steps) const;

    /// This node and those that follow it.
    std::int32_t countSiblings() const;

    /// Names the node for as long as the process runs.
    std::uintptr_t id() const;
    std::uint32_t identity() const;

    bool isEqual(metaTreePtrT other, TreeScope scope = TreeScope::nodeOnly) const;

    /// The first child that has a child equal to `pattern`.
    metaTreePtrT findMatchingChild(metaTreePtrT pattern) const;

    /// A copy is unattached and belongs to the caller.
    [[nodiscard]] metaTreePtrT copy(TreeScope scope) const;
    [[nodiscard]] metaTreePtrT copyWithoutChildren() const;

    /// These attach an unattached node with the chain behind it. They return false, and the chain stays the caller's,
    /// when there is no place for it: only a keyed node takes children, and only a child has siblings.
    bool append(metaTreePtrT chain) const;
    bool addValue(metaTreePtrT value) const;
    bool insertBefore(metaTreePtrT chain) const;
    bool insertAfter(metaTreePtrT chain) const;

    /// Links `next` behind this node, the last of an unattached chain.
    void linkSibling(metaTreePtrT next) const;

    /// Detaches the node from its parent; it then belongs to the caller.
    metaTreePtrT unlink() const;

    /// Frees the node and its subtree, wherever it stands. An unattached node takes the chain behind it along.
    void release() const;

    void removeChildren() const;

private:
    metaNodeS* node_ = nullptr;
};

/// The operations that do not start from a node, and those that turn nodes into text. A created or loaded node is
/// unattached and belongs to the caller.
namespace metaTreeApi {

[[nodiscard]] metaTreePtrT createKeyedNode(NodeKey key);
[[nodiscard]] metaTreePtrT createKeyValueNode(NodeKey key);
[[nodiscard]] metaTreePtrT createTextNode(const mzComStringC& text);
[[nodiscard]] metaTreePtrT createNumberNode(double value);
[[nodiscard]] metaTreePtrT createIntegerNode(std::int32_t value);
[[nodiscard]] metaTreePtrT createEmptyNode();

/// Moves with every change of any tree.
std::uint32_t changeCounter();

/// These read and write nodes as they stand. Documents go through `metaObjectC`, which runs the custom storages.
[[nodiscard]] metaTreePtrT load(const mzComStringC& file);
std::int32_t save(metaTreePtrT node, const mzComStringC& file, TreeScope scope, TreeLayout layout);
std::u16string serialize(metaTreePtrT node, TreeScope scope, TreeLayout layout);
void appendNodeText(metaTreePtrT node, std::u16string& text);

} // namespace metaTreeApi

} // namespace ovarin
