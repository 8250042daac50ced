#include "libs/model/core/metaObjectVirtualDataBaseC.h"

#include "libs/platform/Guard.h"

#include <new>
#include <utility>

namespace ovarin {
namespace {

/// The node at the top of the tree in which `node` stands.
metaTreePtrT topOf(metaTreePtrT node)
{
    while (const metaTreePtrT parent = node.parent())
        node = parent;
    return node;
}

bool chainHolds(metaTreePtrT chain, metaTreePtrT node)
{
    while (chain && chain != node)
        chain = chain.nextSibling();
    return static_cast<bool>(chain);
}

/// Releases an owned chain except for one node in it. That one keeps its handle, so views of it stay valid.
void releaseAllBut(metaTreePtrT chain, metaTreePtrT kept)
{
    if (kept == chain)
        return;
    // Only a child can be detached, so the chain is given a parent first.
    const metaTreePtrT parent = metaTreeApi::createKeyedNode(u"CHAIN");
    if (!parent.append(chain))
        throw std::bad_alloc();
    kept.unlink();
    parent.release();
}

} // namespace

metaObjectVirtualDataBaseC::metaObjectVirtualDataBaseC(metaTreePtrT node, Ownership ownership)
    : node_(node), ownership_(ownership)
{}

metaObjectVirtualDataBaseC::metaObjectVirtualDataBaseC(const metaObjectVirtualDataBaseC& source, Ownership ownership)
    : node_(source.node_), ownership_(ownership)
{
    if (source.ownership_ == Ownership::own && ownership == Ownership::own)
        node_ = source.node_.copy(TreeScope::withSiblings);
}

metaObjectVirtualDataBaseC::metaObjectVirtualDataBaseC(const metaObjectVirtualDataBaseC& source)
    : metaObjectVirtualDataBaseC(source, source.ownership_)
{}

metaObjectVirtualDataBaseC::metaObjectVirtualDataBaseC(metaObjectVirtualDataBaseC&& source) noexcept
    : node_(std::exchange(source.node_, {})), ownership_(std::exchange(source.ownership_, Ownership::view))
{}

metaObjectVirtualDataBaseC& metaObjectVirtualDataBaseC::operator=(const metaObjectVirtualDataBaseC& source)
{
    if (this != &source) {
        metaObjectVirtualDataBaseC copy(source);
        attach(copy.disown(), source.ownership_);
    }
    return *this;
}

metaObjectVirtualDataBaseC::~metaObjectVirtualDataBaseC()
{
    if (ownership_ == Ownership::own)
        guarded([this] { node_.release(); });
}

void metaObjectVirtualDataBaseC::assignIfEmpty(const metaObjectVirtualDataBaseC& source)
{
    assignIfEmpty(source, source.ownership_);
}

void metaObjectVirtualDataBaseC::assignIfEmpty(const metaObjectVirtualDataBaseC& source, Ownership ownership)
{
    if (!isValid() && source.isValid())
        attach(metaObjectVirtualDataBaseC(source, ownership).disown(), ownership);
}

void metaObjectVirtualDataBaseC::attach(metaTreePtrT node, Ownership ownership)
{
    if (ownership_ == Ownership::own) {
        if (chainHolds(node_, topOf(node))) {
            releaseAllBut(node_, node);
            node_ = node;
            return;
        }
        node_.release();
    }
    node_ = node;
    ownership_ = ownership;
}

metaTreePtrT metaObjectVirtualDataBaseC::disown()
{
    ownership_ = Ownership::view;
    return node_;
}

} // namespace ovarin
