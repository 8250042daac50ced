#pragma once

#include "libs/model/core/ValueHolders.h"
#include "libs/model/lists/metaNodeChildCacheC.h"
#include "libs/model/lists/pageMemC.h"

namespace ovarin {

/// The children of a node that carry one key, by position from 0. A position outside the list gives no node.
///
/// A loop over positions is linear only while it changes no tree, and reading a missing field is a change. A
/// range-based `for` is linear in any case.
class metaObjKeyContainerC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    std::int32_t countByKey(NodeKey key) const { return cache_.count({getHandle(), key}); }
    metaTreePtrT itemByKeyAt(NodeKey key, std::int32_t index) const { return cache_.at({getHandle(), key}, index); }

    /// Replaces the content of `items` and returns their number.
    std::int32_t collectByKey(NodeKey key, pageMemC<metaTreePtrT>& items) const;

    /// Appends empty items until there are `count`.
    void ensureCount(NodeKey key, std::int32_t count) const;

    /// Appends empty items until there is one at `index`.
    metaTreePtrT itemByKeyAtCreate(NodeKey key, std::int32_t index) const;

private:
    mutable metaNodeChildCacheC cache_;
};

/// The children that carry the key of the class `T`, each seen as a `T`: `for (auto hatch : hatches)`.
template <class T>
class metaObjKeyContainerTemplateC : public metaObjKeyContainerC {
public:
    using metaObjKeyContainerC::metaObjKeyContainerC;

    std::int32_t count() const { return countByKey(T::classKey()); }
    T getAt(std::int32_t index) const { return T(itemByKeyAt(T::classKey(), index)); }

    /// A new last item.
    T add() const { return addChild<T>(); }

    SiblingIterator<T> begin() const { return children<T>(T::classKey()).begin(); }
    SiblingIterator<T> end() const { return {}; }
};

} // namespace ovarin
