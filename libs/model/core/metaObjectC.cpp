#include "libs/model/core/metaObjectC.h"

#include "libs/model/core/NodeSearch.h"
#include "libs/model/core/metaObjEnumC.h"

namespace ovarin {

metaObjectC::metaObjectC(metaTreePtrT node, Ownership ownership) : metaObjectVirtualDataBaseC(node, ownership) {}

metaObjectC::metaObjectC(AnyWrapper source) : metaObjectVirtualDataBaseC(source.wrapper) {}

metaObjectC::metaObjectC(const metaObjectC& source, Ownership ownership) : metaObjectVirtualDataBaseC(source, ownership)
{}

metaTreePtrT metaObjectC::findAncestor(NodeKey key) const
{
    metaTreePtrT ancestor = getParent();
    while (ancestor && !key.empty() && !ancestor.isKind(key))
        ancestor = ancestor.parent();
    return ancestor;
}

bool metaObjectC::takeOwnership(Ownership ownership)
{
    if (!isValid())
        return false;
    attach(disown().unlink(), ownership);
    return true;
}

metaTreePtrT metaObjectC::findChild(NodeKey key) const
{
    return metaNodeSearchByKey(getHandle().firstChild(), key);
}

metaTreePtrT metaObjectC::getOrCreateChild(NodeKey key) const
{
    const metaTreePtrT found = findChild(key);
    return found ? found : createChild(key);
}

metaTreePtrT metaObjectC::findMatchingChild(const metaObjectC& pattern) const
{
    return getHandle().findMatchingChild(pattern.getHandle().firstChild());
}

metaObjEnumC metaObjectC::enumChildren() const
{
    return metaObjEnumC(getHandle().firstChild());
}

metaTreePtrT metaObjectC::createChild(NodeKey key, metaTreePtrT content, Transfer transfer) const
{
    if (!isKeyed())
        return {};
    // The child is filled first: attached, it could be among the siblings of the content that are copied.
    const metaObjectC child = createRoot(key, Ownership::view);
    child.appendChild(content, transfer);
    return appendChild(child.getHandle());
}

metaTreePtrT metaObjectC::appendChild(metaTreePtrT node, Transfer transfer) const
{
    return insertNode({}, {}, node, transfer);
}

metaTreePtrT metaObjectC::insertNode(metaTreePtrT before, metaTreePtrT after, metaTreePtrT node,
                                     Transfer transfer) const
{
    if (!node || !isValid())
        return {};

    metaObjectC chain = transfer == Transfer::copy ? metaObjectC(node.copy(TreeScope::withSiblings), Ownership::own)
                                                   : metaObjectC(node);
    bool attached = false;
    if (before)
        attached = before.insertBefore(chain.getHandle());
    else if (after)
        attached = after.insertAfter(chain.getHandle());
    else
        attached = getHandle().append(chain.getHandle());
    return attached ? chain.disown() : metaTreePtrT();
}

bool metaObjectC::removeChild(NodeKey key) const
{
    const metaTreePtrT child = findChild(key);
    child.release();
    return static_cast<bool>(child);
}

std::int32_t metaObjectC::removeChildrenByKey(NodeKey key) const
{
    std::int32_t removed = 0;
    for (const metaTreePtrT child : children(key)) {
        child.release();
        ++removed;
    }
    return removed;
}

void metaObjectC::copyContentFrom(metaTreePtrT source, bool keepKey) const
{
    if (!source || !isValid())
        return;

    // All is read from the source before the children go, since it may be one of them.
    metaObjectC content(source.firstChild().copy(TreeScope::withSiblings), Ownership::own);
    if (!keepKey)
        getHandle().copyKeyFrom(source);
    clearChildren();
    if (appendChild(content.getHandle()))
        content.disown();
}

} // namespace ovarin
