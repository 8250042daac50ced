#pragma once

#include "libs/model/core/SiblingRange.h"
#include "libs/model/core/metaObjectVirtualDataBaseC.h"

namespace ovarin {

class metaObjEnumC;

/// What an operation attaches when it is given a node.
enum class Transfer {
    node, ///< the unattached node itself, with the chain behind it
    copy, ///< a copy of the node and of its following siblings
};

/// Whether the custom storages turn a loaded tree from its file form into its form in memory.
enum class LoadHooks { skip, run };

/// A by-value wrapper of one node: the root of all model classes.
///
/// A wrapper is as cheap as a pointer and, like a pointer, `const` says nothing of the node. On a wrapper without a
/// node every operation changes nothing and gives zero, false, an empty text or another wrapper without a node.
///
/// A model class derives virtually, inherits the constructors of one of its bases and spends a line on each field:
///
///     class m2dHatchC : public virtual metaObjectC {
///     public:
///         using metaObjectC::metaObjectC;
///         static constexpr NodeKey classKey() { return u"M2DHATCH"; }
///
///         double getDistance(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"DISTANCE").get(ok); }
///         m2dHatchLinesC getHatchLines() const { return child<m2dHatchLinesC>(); }
///     };
class metaObjectC : public metaObjectVirtualDataBaseC {
public:
    /// A wrapper of any class. A constructor that takes it is inherited, which the copy constructor is not.
    struct AnyWrapper {
        AnyWrapper(const metaObjectC& source) : wrapper(source) {}
        const metaObjectC& wrapper;
    };

    metaObjectC() = default;
    explicit metaObjectC(metaTreePtrT node, Ownership ownership = Ownership::view);

    /// Copies the tree when the source owns it; `as` never does.
    explicit metaObjectC(AnyWrapper source);
    metaObjectC(const metaObjectC& source, Ownership ownership);

    metaObjectC(const metaObjectC&) = default;
    metaObjectC(metaObjectC&&) noexcept = default;
    metaObjectC& operator=(const metaObjectC&) = default;
    ~metaObjectC() override = default;

    /// A new unattached node with the given key.
    template <class T = metaObjectC>
    static T createRoot(NodeKey key, Ownership ownership = Ownership::own)
    {
        return T(metaTreeApi::createKeyedNode(key), ownership);
    }

    /// A new unattached node of the class `T`.
    template <class T>
    static T create(Ownership ownership = Ownership::own)
    {
        return createRoot<T>(T::classKey(), ownership);
    }

    metaTreePtrT getTreePtr() const { return getHandle(); }

    /// A view of this node as another class. The key is not checked.
    template <class T>
    T as() const
    {
        return T(getHandle());
    }

    // The node itself.

    bool isKeyed() const { return getHandle().isKeyed(); }
    bool isKind(NodeKey key) const { return getHandle().isKind(key); }
    mzComStringC getKeyOrEmpty() const { return getHandle().getKey(); }
    metaTreePtrT getParent() const { return getHandle().parent(); }

    /// The nearest node above this one with that key; the parent for an empty key.
    metaTreePtrT findAncestor(NodeKey key) const;

    /// The copy is unattached and belongs to the caller.
    [[nodiscard]] metaTreePtrT clone(TreeScope scope = TreeScope::nodeOnly) const { return getHandle().copy(scope); }

    /// Detaches the node from its parent. False when there is no node.
    bool takeOwnership(Ownership ownership = Ownership::own);

    // Children as model classes. All are views, and the key is that of the class unless one is given.

    /// A named field or sub-object: the first child with the key. It is created when missing, even to be read.
    template <class T>
    T child(NodeKey key = T::classKey()) const
    {
        return T(getOrCreateChild(key));
    }

    /// The same, but a missing child gives a wrapper without a node.
    template <class T>
    T existingChild(NodeKey key = T::classKey()) const
    {
        return T(findChild(key));
    }

    /// A new last child.
    template <class T>
    T addChild(NodeKey key = T::classKey()) const
    {
        return T(createChild(key));
    }

    /// All children, or those with a key, in linear time: `for (auto shape : children<mBaseShape2dC>())`.
    template <class T = metaTreePtrT>
    SiblingRange<T> children(std::optional<NodeKey> key = {}) const
    {
        return SiblingRange<T>(getHandle().firstChild(), key);
    }

    // Children as handles. Only a keyed node takes children; on another, nothing is created or attached.

    metaTreePtrT findChild(NodeKey key) const;
    bool hasChild(NodeKey key) const { return static_cast<bool>(findChild(key)); }
    metaTreePtrT getOrCreateChild(NodeKey key) const;

    /// The first child that has a child equal to the first child of `pattern`.
    metaTreePtrT findMatchingChild(const metaObjectC& pattern) const;

    /// Both walk from the first child; a list container remembers its positions.
    metaTreePtrT childAt(std::int32_t index) const { return getHandle().firstChild().stepSiblings(index); }
    std::int32_t childCount() const { return getHandle().firstChild().countSiblings(); }

    /// For a loop that must notice what it changes; see `metaObjEnumC`.
    metaObjEnumC enumChildren() const;

    /// Appends a new keyed child, with `content` below it, and returns the child.
    metaTreePtrT createChild(NodeKey key, metaTreePtrT content = {}, Transfer transfer = Transfer::node) const;

    /// Returns what was attached. When that is nothing, `node` still belongs to the caller.
    metaTreePtrT appendChild(metaTreePtrT node, Transfer transfer = Transfer::node) const;

    /// Like `appendChild`, but in front of `before` if that is given, or else behind `after` if that is.
    metaTreePtrT insertNode(metaTreePtrT before, metaTreePtrT after, metaTreePtrT node,
                            Transfer transfer = Transfer::node) const;

    /// Releases the first child with the key. False when there is none.
    bool removeChild(NodeKey key) const;

    /// Returns how many were released.
    std::int32_t removeChildrenByKey(NodeKey key) const;

    void clearChildren() const { getHandle().removeChildren(); }

    /// Replaces the children by copies of those of `source`, which may lie anywhere, even below this node.
    void copyContentFrom(metaTreePtrT source, bool keepKey) const;

    // Files. References and checksums pass through their custom storages on the way.

    /// A wrapper without a node when the file cannot be loaded.
    template <class T = metaObjectC>
    static T loadFromFile(const mzComStringC& file, Ownership ownership = Ownership::own,
                          LoadHooks hooks = LoadHooks::run)
    {
        return T(loadTree(file, hooks), ownership);
    }

    /// Returns the tree library's result: 0 is failure.
    std::int32_t saveToFile(const mzComStringC& file, TreeScope scope = TreeScope::nodeOnly,
                            TreeLayout layout = TreeLayout::indented) const;

    /// False, with an empty text, when there is no node.
    bool serializeToText(mzComStringC& text, TreeScope scope = TreeScope::nodeOnly,
                         TreeLayout layout = TreeLayout::compact) const;

    // Names for host objects. Limits count characters.

    static constexpr std::int32_t kNoNameLimit = -1;

    /// The "NAME" when it is not empty and within the limit, else `makeShortName`.
    mzComStringC getNameLimited(std::int32_t limit = kNoNameLimit) const;

    /// The shortened "SHORTNAME", else `makeNodeId`, else `makeUniqueName`. A negative limit counts as 16.
    mzComStringC makeShortName(std::int32_t limit) const;

    /// The first that serves of: the text, its letters and digits, `makeNodeId`, and "ZRK_" with its checksum.
    static mzComStringC shortenName(metaTreePtrT node, const mzComStringC& text, std::int32_t limit);

    /// The catalogue's identifier for the content of the node; empty when the catalogue gives none.
    static mzComStringC makeNodeId(metaTreePtrT node, std::int32_t limit);

    /// "ZRK_", a counter, "_" and the time in seconds.
    static mzComStringC makeUniqueName();

private:
    static metaTreePtrT loadTree(const mzComStringC& file, LoadHooks hooks);
};

} // namespace ovarin
