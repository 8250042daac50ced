#include "libs/model/storage/metaObjectCustomStorageC.h"

#include "libs/model/core/KeyDispatch.h"
#include "libs/model/core/NodeChain.h"
#include "libs/model/core/TreeWalk.h"

#include <new>

namespace ovarin {
namespace {

using Storage = metaObjectCustomStorageC;

void runPass(bool (Storage::*hook)(StorageWalk&) const, StorageWalk& walk)
{
    walkTree(
        walk.root, walk.scope, [](metaTreePtrT) { return Walk::intoChildren; },
        [&](metaTreePtrT node) { (Storage(node).*hook)(walk); });
}

metaObjectC copyForFile(StorageWalk& walk)
{
    NodeChain topLevel;
    std::vector<metaTreePtrT> openCopies;

    const auto enter = [&](metaTreePtrT node) {
        const metaTreePtrT replacement = Storage(node).copyForSave(walk);
        const metaTreePtrT copy = replacement ? replacement : node.copyWithoutChildren();
        if (!copy)
            throw std::bad_alloc(); // Going on would write a document with a part missing.
        if (openCopies.empty())
            topLevel.add(copy);
        else
            openCopies.back().append(copy);
        openCopies.push_back(copy);
        return replacement ? Walk::pastChildren : Walk::intoChildren;
    };
    walkTree(walk.root, walk.scope, enter, [&](metaTreePtrT) { openCopies.pop_back(); });
    return metaObjectC(topLevel.take(), Ownership::own);
}

} // namespace

bool metaObjectCustomStorageC::prepareSave(StorageWalk& walk) const
{
    return dispatch(*this, &Storage::prepareSave, walk).value_or(false);
}

metaTreePtrT metaObjectCustomStorageC::copyForSave(StorageWalk& walk) const
{
    return dispatch(*this, &Storage::copyForSave, walk).value_or(metaTreePtrT());
}

bool metaObjectCustomStorageC::finishSave(StorageWalk& walk) const
{
    return dispatch(*this, &Storage::finishSave, walk).value_or(false);
}

bool metaObjectCustomStorageC::prepareLoad(StorageWalk& walk) const
{
    return dispatch(*this, &Storage::prepareLoad, walk).value_or(false);
}

bool metaObjectCustomStorageC::resolveLoad(StorageWalk& walk) const
{
    return dispatch(*this, &Storage::resolveLoad, walk).value_or(false);
}

bool metaObjectCustomStorageC::finishLoad(StorageWalk& walk) const
{
    return dispatch(*this, &Storage::finishLoad, walk).value_or(false);
}

bool metaObjectCustomStorageC::isCustomStorage(metaTreePtrT node)
{
    return prototypeFor<Storage>(node) != nullptr;
}

bool metaObjectCustomStorageC::containsCustomStorage(metaTreePtrT node, TreeScope scope)
{
    const auto stopAtStorage = [](metaTreePtrT each) {
        return isCustomStorage(each) ? Walk::stop : Walk::intoChildren;
    };
    return static_cast<bool>(walkTree(node, scope, stopAtStorage));
}

metaObjectC metaObjectCustomStorageC::prepareSaveCopy(metaTreePtrT node, TreeScope scope)
{
    if (!containsCustomStorage(node, scope))
        return {};

    StorageWalk document{node, scope, {}};
    runPass(&Storage::prepareSave, document);
    metaObjectC copy = copyForFile(document);

    StorageWalk file{copy.getHandle(), scope, {}};
    runPass(&Storage::finishSave, file);
    return copy;
}

void metaObjectCustomStorageC::runLoadHooks(metaTreePtrT node, TreeScope scope)
{
    if (!containsCustomStorage(node, scope))
        return;

    StorageWalk document{node, scope, {}};
    runPass(&Storage::prepareLoad, document);
    runPass(&Storage::resolveLoad, document);
    runPass(&Storage::finishLoad, document);
}

} // namespace ovarin
