// The operations of metaObjectC through which a whole document passes to or from the tree library.

#include "libs/model/storage/metaObjectCustomStorageC.h"

namespace ovarin {
namespace {

/// The tree as it is to be written: a converted copy if it holds custom storages, or else a view of the tree itself.
metaObjectC fileFormOf(metaTreePtrT node, TreeScope scope)
{
    metaObjectC copy = metaObjectCustomStorageC::prepareSaveCopy(node, scope);
    if (copy.isValid())
        return copy;
    return metaObjectC(node);
}

} // namespace

metaTreePtrT metaObjectC::loadTree(const mzComStringC& file, LoadHooks hooks)
{
    metaObjectC root(metaTreeApi::load(file), Ownership::own);
    if (hooks == LoadHooks::run)
        metaObjectCustomStorageC::runLoadHooks(root.getHandle(), TreeScope::withSiblings);
    return root.disown();
}

std::int32_t metaObjectC::saveToFile(const mzComStringC& file, TreeScope scope, TreeLayout layout) const
{
    return metaTreeApi::save(fileFormOf(getHandle(), scope).getHandle(), file, scope, layout);
}

bool metaObjectC::serializeToText(mzComStringC& text, TreeScope scope, TreeLayout layout) const
{
    text = metaTreeApi::serialize(fileFormOf(getHandle(), scope).getHandle(), scope, layout);
    return !text.isEmpty();
}

} // namespace ovarin
