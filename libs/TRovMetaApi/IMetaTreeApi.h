#pragma once

#include <cstddef>
#include <cstdint>

namespace ovarin {

/// A node of the tree library, known only by its address; null is no node. A node is keyed (a key and children), a
/// text, a number, or empty.
struct metaNodeS;

/// UTF-16 characters without a terminator. A text that the library hands out lasts until its node changes.
struct metaTextS {
    const char16_t* data;
    std::size_t length;
};

/// How much of a tree is copied, compared or written.
enum class TreeScope : std::uint32_t {
    withSiblings = 0, ///< the node, its following siblings, and all their subtrees
    nodeOnly = 1,     ///< the node and its subtree
};

/// Whether written text is broken into lines. Loading accepts both.
enum class TreeLayout : std::uint32_t { compact = 0, indented = 1 };

/// A buffer of the caller's, to which the library appends.
class IMetaTextBuffer {
public:
    virtual void append(metaTextS text) noexcept = 0;

protected:
    ~IMetaTextBuffer() = default;
};

/// The operations of the tree library `TRovMetaApi`, in table order.
///
/// A result comes through the last parameter, which the caller sets to zero first and which a failed operation leaves
/// alone. Node arguments are never null. A node that was created, copied, loaded or detached belongs to the caller
/// until it is attached. Unattached nodes may be linked into a chain, which is attached or released through its first
/// node. A key value is a keyed node like any other; its key may be empty.
class IMetaTreeApi {
public:
    using Node = metaNodeS*;

    /// Moves with every change of any tree. Only equality means something.
    virtual void changeCounter(std::uint32_t& counter) noexcept = 0;

    virtual void load(metaTextS file, Node& root) noexcept = 0;
    /// A result other than 0 is success.
    virtual void save(Node node, metaTextS file, TreeScope scope, TreeLayout layout, std::int32_t& result) noexcept = 0;
    virtual void serialize(Node node, TreeScope scope, TreeLayout layout, IMetaTextBuffer& buffer) noexcept = 0;
    /// Appends the text of the one node, without that of its children.
    virtual void appendNodeText(Node node, IMetaTextBuffer& buffer) noexcept = 0;

    virtual void copyWithoutChildren(Node node, Node& copy) noexcept = 0;
    virtual void createKeyValue(metaTextS key, Node& node) noexcept = 0;
    virtual void createInteger(std::int32_t value, Node& node) noexcept = 0;
    virtual void createDouble(double value, Node& node) noexcept = 0;
    virtual void createText(metaTextS text, Node& node) noexcept = 0;
    virtual void createEmpty(Node& node) noexcept = 0;
    /// Frees an unattached node, its subtree and the chain behind it.
    virtual void release(Node node) noexcept = 0;

    virtual void isKeyed(Node node, bool& result) noexcept = 0;
    virtual void isText(Node node, bool& result) noexcept = 0;
    virtual void isNumber(Node node, bool& result) noexcept = 0;

    /// The reads give nothing for a node of another kind.
    virtual void getKey(Node node, metaTextS& key) noexcept = 0;
    virtual void getText(Node node, metaTextS& text) noexcept = 0;
    virtual void getNumber(Node node, double& value) noexcept = 0;

    /// The writes turn the node into the kind that is written.
    virtual void setKeyValue(Node node, metaTextS key) noexcept = 0;
    virtual void setInteger(Node node, std::int32_t value) noexcept = 0;
    virtual void setDouble(Node node, double value) noexcept = 0;
    virtual void setText(Node node, metaTextS text) noexcept = 0;
    virtual void copyKey(Node source, Node target) noexcept = 0;

    /// The first child of `parent` that has a child equal to `pattern`.
    virtual void findMatchingChild(Node parent, Node pattern, TreeScope scope, Node& child) noexcept = 0;
    /// Never 0, and never given to a second node.
    virtual void nodeId(Node node, std::uintptr_t& id) noexcept = 0;

    virtual void copyWithSiblings(Node node, Node& copy) noexcept = 0;
    virtual void copySubtree(Node node, Node& copy) noexcept = 0;

    virtual void parent(Node node, Node& result) noexcept = 0;
    virtual void nextSibling(Node node, Node& result) noexcept = 0;
    virtual void firstChild(Node node, Node& result) noexcept = 0;

    virtual void compare(Node first, Node second, TreeScope scope, bool& equal) noexcept = 0;
    /// Takes the node from between its siblings. A node without a parent stays as it is.
    virtual void detach(Node node, Node& detached) noexcept = 0;
    /// Counts the node itself, too.
    virtual void countSiblings(Node node, std::int32_t& count) noexcept = 0;
    virtual void removeChildren(Node node) noexcept = 0;

    /// Makes `value` the first child of a keyed node.
    virtual void addValue(Node holder, Node value) noexcept = 0;
    /// Links `next` behind the last node of an unattached chain.
    virtual void linkSibling(Node last, Node next) noexcept = 0;
    virtual void insertAfter(Node sibling, Node chain) noexcept = 0;
    virtual void insertBefore(Node sibling, Node chain) noexcept = 0;
    /// `parent` must be keyed.
    virtual void appendChild(Node parent, Node chain) noexcept = 0;

    virtual void createKeyed(metaTextS key, Node& node) noexcept = 0;
    virtual void stepSiblings(Node node, std::int32_t steps, Node& result) noexcept = 0;
    /// Tells the node from the others that exist or lately existed.
    virtual void identity(Node node, std::uint32_t& number) noexcept = 0;

protected:
    ~IMetaTreeApi() = default;
};

inline constexpr const char16_t* kMetaTreeLibrary = u"TRovMetaApi";
inline constexpr const char* kMetaTreeExport = "getIMetaTreeApi";

/// The library's one export. The interface lasts as long as the library is loaded.
using GetMetaTreeApiFunction = void (*)(IMetaTreeApi** api);

} // namespace ovarin
