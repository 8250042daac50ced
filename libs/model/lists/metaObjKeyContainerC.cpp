/*
 * Collects children by key and fills a list up with empty items on demand. Creation looks an item
 * up, appends what is lacking and looks again.
 */
#include "libs/model/lists/metaObjKeyContainerC.h"

#include "libs/model/core/NodeChain.h"

#include <limits>

namespace ovarin {

std::int32_t metaObjKeyContainerC::collectByKey(NodeKey key, pageMemC<metaTreePtrT>& items) const
{
    items.clear();
    for (const metaTreePtrT item : children(key))
        items.append(item);
    return items.count();
}

void metaObjKeyContainerC::ensureCount(NodeKey key, std::int32_t count) const
{
    if (!isKeyed())
        return;
    NodeChain missing;
    // With two items present and a `count` of 5, three are added; a smaller `count` removes
    // nothing.
    for (std::int32_t present = countByKey(key); present < count; ++present)
        missing.add(metaTreeApi::createKeyValueNode(key));
    missing.appendTo(getHandle());
}

metaTreePtrT metaObjKeyContainerC::itemByKeyAtCreate(NodeKey key, std::int32_t index) const
{
    if (const metaTreePtrT item = itemByKeyAt(key, index))
        return item;
    // The largest index is left out because `index + 1` would overflow. A negative index adds
    // nothing and yields no node.
    if (index < std::numeric_limits<std::int32_t>::max())
        ensureCount(key, index + 1);
    return itemByKeyAt(key, index);
}

} // namespace ovarin
