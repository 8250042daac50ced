// How the structure manager finds its way from an entity to its folder, and from a folder to its parent and component.
#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/mechanical/MechanicalStructureManager.h"

#include <set>
#include <vector>

namespace ovarin {
namespace {

/// Looks for a folder among the views of the components that it is shown.
class ViewSearch {
public:
    explicit ViewSearch(IMcadFolderPtr folder) : folder_(std::move(folder)), name_(folder_.GetName()) {}

    void lookAt(const IMcadComponentPtr& component)
    {
        const IMcadComponentViewsPtr views = component.GetViews();
        const std::size_t namesakesBefore = namesakes_.size();
        for (std::int32_t i = 0; !itself_ && i < views.GetCount(); ++i) {
            const IMcadComponentViewPtr view = views.Item(i);
            if (view.isSameAs(folder_)) {
                itself_ = view;
                owner_ = component;
            } else if (view.GetName() == name_) {
                namesakes_.push_back(view);
            }
        }
        if (namesakes_.size() > namesakesBefore)
            ownersOfNamesakes_.push_back(component);
    }

    bool isSettled() const { return static_cast<bool>(itself_); }
    IMcadComponentViewPtr view() const { return isSettled() ? itself_ : soleOf(namesakes_); }
    IMcadComponentPtr component() const { return isSettled() ? owner_ : soleOf(ownersOfNamesakes_); }

private:
    template <class Object>
    static Object soleOf(const std::vector<Object>& objects)
    {
        return objects.size() == 1 ? objects.front() : Object();
    }

    IMcadFolderPtr folder_;
    mzComStringC name_;
    IMcadComponentViewPtr itself_;
    IMcadComponentPtr owner_;
    std::vector<IMcadComponentViewPtr> namesakes_;
    std::vector<IMcadComponentPtr> ownersOfNamesakes_;
};

} // namespace

IMcadFolderPtr MechanicalStructureManager::GetContainingFolder(const IAcadEntityPtr& pEntity) const
{
    return traced("GetContainingFolder(pEntity)",
                  [&] { return pEntity ? structure_.GetContainingFolder(pEntity) : IMcadFolderPtr(); });
}

IMcadFolderPtr MechanicalStructureManager::GetParentFolder(const IMcadFolderPtr& pFolder)
{
    return traced("GetParentFolder(pFolder)", [&] {
        if (!pFolder)
            return IMcadFolderPtr();
        const IMcadFoldersPtr folders = pFolder.GetOwner().GetFolders();
        for (std::int32_t i = 0; i < folders.GetCount(); ++i) {
            if (IMcadFolderPtr candidate = folders.Item(i); pFolder.IsContainedIn(candidate))
                return candidate;
        }
        return IMcadFolderPtr();
    });
}

IMcadComponentPtr
MechanicalStructureManager::GetComponentWithFolder(const IMcadFolderPtr& pFolder,
                                                   const IMcadComponentDefinitionPtr& pComponentDefinition) const
{
    return traced("GetComponentWithFolder(pFolder, pComponentDefinition)", [&] {
        ViewSearch search(pFolder);

        // A definition that is used in several places is searched once, or its instances would count several times.
        std::set<mzComStringC> met;
        std::vector<IMcadComponentDefinitionPtr> pending{pComponentDefinition ? pComponentDefinition
                                                                              : structure_.GetRootDefinition()};
        while (!pending.empty() && !search.isSettled()) {
            const IMcadComponentDefinitionPtr definition = std::move(pending.back());
            pending.pop_back();

            const IMcadComponentsPtr instances = definition.GetInstances();
            for (std::int32_t i = 0; !search.isSettled() && i < instances.GetCount(); ++i)
                search.lookAt(instances.Item(i));

            const IMcadComponentsPtr parts = definition.GetComponents();
            for (std::int32_t i = 0; !search.isSettled() && i < parts.GetCount(); ++i) {
                IMcadComponentDefinitionPtr inner = parts.Item(i).GetComponentDefinition();
                if (met.insert(inner.GetName()).second)
                    pending.push_back(std::move(inner));
            }
        }
        return search.component();
    });
}

IMcadComponentViewPtr MechanicalStructureManager::GetCorrespondingViewToFolder(const IMcadComponentPtr& pComponent,
                                                                               const IMcadFolderPtr& pFolder)
{
    return traced("GetCorrespondingViewToFolder(pComponent, pFolder)", [&] {
        if (!pComponent || !pFolder)
            return IMcadComponentViewPtr();
        ViewSearch search(pFolder);
        search.lookAt(pComponent);
        return search.view();
    });
}

} // namespace ovarin
