#pragma once

#include "libs/model/core/ValueHolders.h"
#include "libs/model/lists/metaNodeChildCacheC.h"

namespace ovarin {

/// All children of a node, by position from 0. A position outside the list gives no node.
///
/// A loop over positions is linear only while it changes no tree, and reading a missing field is a change. A
/// range-based `for` is linear in any case.
class metaObjListContainerC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    std::int32_t count() const { return cache_.count({getHandle(), {}}); }
    metaTreePtrT itemAt(std::int32_t index) const { return cache_.at({getHandle(), {}}, index); }
    metaTreePtrT itemAtChecked(std::int32_t index, bool* ok) const;
    metaTreePtrT lastItem() const { return itemAt(count() - 1); }

    /// -1 when the node is no item.
    std::int32_t indexOf(metaTreePtrT item) const;

    /// Assigns the wrapper, not the items.
    void assign(const metaObjectC& other) { metaObjectC::operator=(other); }

    void clear() const { clearChildren(); }

private:
    mutable metaNodeChildCacheC cache_;
};

/// A list whose items are objects, not values.
class metaObjListObjectContainerC : public metaObjListContainerC {
public:
    using metaObjListContainerC::metaObjListContainerC;
};

/// A list of objects of any key, each seen as their common interface `T`: `for (auto shape : shapes)`.
template <class T>
class metaObjListObjectCommonBaseTemplateC : public metaObjListObjectContainerC {
public:
    using metaObjListObjectContainerC::metaObjListObjectContainerC;

    T getAt(std::int32_t index, bool* ok = nullptr) const { return T(itemAtChecked(index, ok)); }

    SiblingIterator<T> begin() const { return children<T>().begin(); }
    SiblingIterator<T> end() const { return {}; }
};

} // namespace ovarin
