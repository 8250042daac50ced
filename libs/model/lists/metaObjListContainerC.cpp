/*
 * Looks up items by position with a success flag, and positions by item.
 */
#include "libs/model/lists/metaObjListContainerC.h"

namespace ovarin {

metaTreePtrT metaObjListContainerC::itemAtChecked(std::int32_t index, bool* ok) const
{
    const metaTreePtrT item = itemAt(index);
    detail::report(ok, static_cast<bool>(item));
    return item;
}

std::int32_t metaObjListContainerC::indexOf(metaTreePtrT item) const
{
    std::int32_t index = 0;
    // Walks the siblings directly and compares handles, so an equal but separate node is not
    // found.
    for (const metaTreePtrT child : children()) {
        if (child == item)
            return index;
        ++index;
    }
    return -1;
}

} // namespace ovarin
