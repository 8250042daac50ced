/*
 * Works out where new views belong in the tree of components and folders, and clears away what
 * they replace. A folder's transform is relative to the folder around it, so a placement given in
 * world terms has to be converted before it can serve in a Destination. A ReplacedPart must be
 * constructed before the new views are built and its remove called after them, since remove
 * decides by the number of views the component has by then.
 */
#include "plugin/import/mechanical/StructureTargets.h"

#include "plugin/mechanical/MechanicalStructureManager.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/TranslateText.h"

namespace ovarin {
namespace {

Placement placementOf(const IGeMatrixPtr& matrix)
{
    vectorC3d position;
    vectorC3d angles;
    MechanicalStructureManager::DecomposeTransform(matrix, position, angles);
    return {position, angles.z};
}

/// Places the inside of a folder in the world: its own placement, followed by those of all the folders around it.
IGeMatrixPtr worldTransformOf(const IMcadFolderPtr& folder)
{
    IGeMatrixPtr transform = folder.GetTransform();
    // Each step puts the outer transform in front: for F inside P inside Q the result is Q * P *
    // F.
    for (IMcadFolderPtr around = MechanicalStructureManager::GetParentFolder(folder); around;
         around = MechanicalStructureManager::GetParentFolder(around))
        transform = transform.PreMultipliedBy(around.GetTransform());
    return transform;
}

/// The inside of a folder, or the top of the structure for an empty one.
Destination inside(const IMcadFolderPtr& folder, const Placement& placement)
{
    const auto component = folder ? structureManager().GetComponentWithFolder(folder, {}) : IMcadComponentPtr();
    return {.placement = placement,
            .targetView = MechanicalStructureManager::GetCorrespondingViewToFolder(component, folder),
            .parent = component};
}

} // namespace

Destination pickComponentToExtend(const Placement& wanted)
{
    const MechanicalStructureManager& manager = structureManager();
    const IMcadUtilityPtr utility = manager.GetMechanicalDocument().GetUtility();
    const IDispatchPtr picked = utility.Pick(TranslateText(u"Bitte Ansicht der zu erweiternden Komponente wählen"));
    const auto folder = utility.GetStructureObject(picked).as<IMcadFolderPtr>();
    const IMcadComponentPtr component = manager.GetComponentWithFolder(folder, {});
    if (!component)
        throw ComError(E_POINTER);

    const IMcadFolderPtr parentFolder = MechanicalStructureManager::GetParentFolder(folder);
    Destination destination = inside(parentFolder, wanted);
    destination.owner = component;
    if (parentFolder) {
        const IGeMatrixPtr world = manager.Create2dTransform(wanted.position, wanted.rotation);
        // Applying the inverse of the parent's world transform turns the world placement into a
        // local one. With a parent folder shifted by (100, 0) and not rotated, a wanted (130, 20)
        // becomes (30, 20). At the top no conversion is needed.
        destination.placement = placementOf(world.PreMultipliedBy(worldTransformOf(parentFolder).Inverse()));
    }
    return destination;
}

ReplacedPart::ReplacedPart(const IDispatchPtr& pToReplace)
    : folder_(structureManager().GetContainingFolder(pToReplace.as<IAcadEntityPtr>()))
{
    if (folder_) {
        component_ = structureManager().GetComponentWithFolder(folder_, {});
        const IMcadFolderPtr parentFolder = MechanicalStructureManager::GetParentFolder(folder_);
        // The folder's own transform is already relative to its parent, so it is used as it
        // stands.
        place_ = inside(parentFolder, placementOf(folder_.GetTransform()));
    } else {
        plainReference_ = BlockReferencePtrFromDispatch(pToReplace);
        place_.placement = placementOf(plainReference_);
    }
}

Destination ReplacedPart::successor(const mzComStringC& componentName) const
{
    Destination destination = place_;
    // "Deckel" and "DECKEL" count as the same component. For another name the owner stays empty,
    // and a new component is created under the same parent.
    if (component_ && component_.GetComponentDefinition().GetName().compare(componentName, mzCase::Insensitive) == 0)
        destination.owner = component_;
    return destination;
}

HRESULT ReplacedPart::remove() const
{
    if (plainReference_)
        return FAILED(plainReference_.Delete()) ? E_FAIL : S_OK;

    // If the successor was added to this component, the count is now at least 2 and only the old
    // view goes. If it became another component, a count of 1 means that nothing else shows the
    // old one, so it is removed whole.
    if (component_ && component_.GetViews().GetCount() == 1) {
        const IMcadComponentDefinitionPtr owner =
            place_.parent ? place_.parent.GetComponentDefinition() : structureManager().GetRootComponentDefinition();
        throwIfFailed(owner.RemoveComponent(component_));
    } else {
        const IMcadFolderPtr view = MechanicalStructureManager::GetCorrespondingViewToFolder(component_, folder_);
        throwIfFailed((view ? view : folder_).Delete());
    }
    return S_OK;
}

} // namespace ovarin
