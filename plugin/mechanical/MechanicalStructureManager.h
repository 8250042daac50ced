#pragma once

#include "libs/host/Application.h"
#include "libs/host/mechanical/Bom.h"
#include "libs/host/mechanical/Structure.h"
#include "libs/model/math/vectorC3d.h"
#include "plugin/support/KeyValuePairS.h"

namespace ovarin {

/// Builds and searches the Mechanical structure of a drawing: definitions with their attributes, the components that
/// are their instances, and the components' views, which are the folders of the structure tree.
///
/// Whatever reads or changes the structure works only between `Initialize` and `Deinitialize`. A failure of the host is
/// raised as a `ComError`, and so is, with E_POINTER, an object that is needed and missing. A search that finds nothing
/// gives an empty pointer. Angles are in radians. For the host's thread only.
class MechanicalStructureManager {
public:
    /// Makes the manager, unless there is one. Raises when the host lacks one of the Mechanical services.
    static MechanicalStructureManager* InitInstance(const IAcadApplicationPtr& pAcadApp);
    /// Null before `InitInstance`, after `Teardown`, and always on a plain host.
    static MechanicalStructureManager* Instance();
    static void Teardown();

    explicit MechanicalStructureManager(IAcadApplicationPtr pAcadApp);
    MechanicalStructureManager(const MechanicalStructureManager&) = delete;
    MechanicalStructureManager& operator=(const MechanicalStructureManager&) = delete;
    ~MechanicalStructureManager();

    /// Begins the work on the host's active drawing, which `pDocument` is taken to be. Both give S_OK.
    HRESULT Initialize(const IAcadDocumentPtr& pDocument);
    HRESULT Deinitialize();

    /// The host's active drawing, asked anew.
    IAcadmDocumentPtr GetMechanicalDocument() const;

    // Placements.

    /// A turn about the z axis, followed by a move to `position`.
    IGeMatrixPtr Create2dTransform(const vectorC3d& position, double rotation) const;
    IGePointPtr Create3dPoint(const vectorC3d& v) const;
    /// `rotation` gets the angles about the x, y and z axes. At a quarter turn about y, that about x is 0.
    static void DecomposeTransform(const IGeMatrixPtr& matrix, vectorC3d& position, vectorC3d& rotation);

    // Components.

    /// An instance of the definition of that name, which is created when there is none. `pParent` may be empty.
    IMcadComponentPtr CreateComponent(const mzComStringC& componentName, const IMcadComponentPtr& pParent,
                                      int instanceNr) const;
    /// The instance with that number which `pParentDef` already holds, or else a new one. Without `pParentDef` it is
    /// always a new one, at the top.
    IMcadComponentPtr CreateComponent(const IMcadComponentDefinitionPtr& componentDefinition,
                                      const IMcadComponentDefinitionPtr& pParentDef, int instanceNr) const;
    static IMcadComponentPtr CreateComponent(const IMcad2dComponentDescriptorPtr& componentDescriptor);

    /// `owner` and `firstView` may be empty.
    IMcad2dComponentDescriptorPtr CreateComponentDescriptor(const mzComStringC& componentName,
                                                            const IMcadComponentDefinitionPtr& owner,
                                                            const IMcadComponentViewDescriptorPtr& firstView) const;

    IMcadComponentDefinitionPtr GetComponentDefinition(const mzComStringC& componentName) const;
    IMcadComponentDefinitionPtr GetRootComponentDefinition() const;
    /// `instanceNr` counts, from 1, the sub-components whose definition has that name in any letter case.
    static IMcadComponentPtr GetSubComponent(const IMcadComponentDefinitionPtr& pComponentDef,
                                             const mzComStringC& subComponentName, int instanceNr);

    // Views. A new one lies at the origin of `targetView`, or of the drawing when that is empty.

    IMcadComponentViewPtr CreateComponentView(const mzComStringC& viewName, const IMcadComponentPtr& component,
                                              const IMcadFolderPtr& targetView, const ObjectIdList& entities) const;
    IMcadComponentViewPtr CreateComponentView(const IMcadComponentViewDefinitionPtr& componentViewDefinition,
                                              const IMcadComponentPtr& component,
                                              const IMcadFolderPtr& targetView) const;
    IMcadComponentViewDescriptorPtr CreateComponentViewDescriptor(const mzComStringC& viewName,
                                                                  const ObjectIdList& entities,
                                                                  const IMcadComponentViewPtr& parentView) const;

    // Attributes. Their names are compared exactly.

    /// Sets each as a bill-of-materials attribute, with `preName` in front of its key.
    void SetAttributes(const IMcadComponentDefinitionPtr& componentDefinition, const KeyValueList& attributes,
                       const mzComStringC& preName) const;
    /// With `addToBom`, an attribute that is new also gets a column in the bill of materials.
    IMcadAttributePtr SetAttribute(const IMcadComponentDefinitionPtr& componentDefinition, const mzComStringC& key,
                                   const mzComStringC& value, bool addToBom) const;
    static IMcadAttributePtr GetAttribute(const IMcadComponentDefinitionPtr& componentDefinition,
                                          const mzComStringC& key);
    void EnsureBomColumn(const mzComStringC& columnName) const;

    // Folders. All instances of a part have views of the same names, so a view is known by being the folder itself.
    // Its name counts only when no view is, and only one has that name.

    /// Empty for an empty entity.
    IMcadFolderPtr GetContainingFolder(const IAcadEntityPtr& pEntity) const;
    /// Empty for an empty folder.
    static IMcadFolderPtr GetParentFolder(const IMcadFolderPtr& pFolder);
    /// Searches the instances of the definition and of all below it; the whole drawing for an empty definition.
    IMcadComponentPtr GetComponentWithFolder(const IMcadFolderPtr& pFolder,
                                             const IMcadComponentDefinitionPtr& pComponentDefinition) const;
    /// Empty when either is.
    static IMcadComponentViewPtr GetCorrespondingViewToFolder(const IMcadComponentPtr& pComponent,
                                                              const IMcadFolderPtr& pFolder);

private:
    void AcquireHeldObject();
    void ReleaseHeldObject();

    IAcadApplicationPtr application_;
    IAcadmApplicationPtr mechanicalApplication_;
    IGeApplicationPtr geometry_;
    IMcadSymbolBBMgrPtr symbols_;

    // Held from `Initialize` to `Deinitialize`.
    IAcadDocumentPtr document_;
    IAcadmDocumentPtr mechanicalDocument_;
    IMcadUtilityPtr utility_;
    IMcadStructureMgrPtr structure_;
    IDispatchPtr heldObject_;
};

/// The structure manager, for code that cannot do without. Raises E_POINTER when there is none.
MechanicalStructureManager& structureManager();

} // namespace ovarin
