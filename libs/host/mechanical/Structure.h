#pragma once

#include "libs/host/Entities.h"
#include "libs/host/mechanical/Geometry.h"

#include <vector>

// The member names in this folder are our own choice; they have not been checked against the real product.

namespace ovarin {

class IMcadComponentDefinitionPtr;
class IMcadFolderOwnerPtr;

/// The entities of a view.
using ObjectIdList = std::vector<ObjectId>;

// Folders and views.

/// A node of the structure tree.
class IMcadFolderPtr : public IDispatchPtr {
public:
    static Recognition recognition() { return {.member = u"IsContainedIn"}; }

    mzComStringC GetName() const { return get<mzComStringC>(u"Name"); }
    /// Places the folder inside its parent folder.
    IGeMatrixPtr GetTransform() const { return get<IGeMatrixPtr>(u"Transform"); }
    void PutTransform(const IGeMatrixPtr& matrix) const { put(u"Transform", matrix); }
    IMcadFolderOwnerPtr GetOwner() const;
    bool IsContainedIn(const IMcadFolderPtr& parent) const;
    HRESULT Delete() const { return tryCall(u"Delete"); }

    /// Whether both are one host object, through whichever interface each was reached.
    bool isSameAs(const IMcadFolderPtr& other) const;
};

class IMcadFoldersPtr : public HostCollection<IMcadFoldersPtr, IMcadFolderPtr> {};

class IMcadFolderOwnerPtr : public HostClass<IMcadFolderOwnerPtr> {
public:
    IMcadFoldersPtr GetFolders() const { return get<IMcadFoldersPtr>(u"Folders", kOmitted); }
};

class IMcadComponentViewPtr : public HostClass<IMcadComponentViewPtr, IMcadFolderPtr> {};
class IMcadComponentViewsPtr : public HostCollection<IMcadComponentViewsPtr, IMcadComponentViewPtr> {};

/// The geometry that the views of one name share among all instances of a definition.
class IMcadComponentViewDefinitionPtr : public HostClass<IMcadComponentViewDefinitionPtr> {};

// Components and their definitions.

class IMcadAttributePtr : public HostClass<IMcadAttributePtr> {
public:
    /// A name that is a number comes as its text.
    mzComStringC GetName() const;
    void SetValue(const mzComStringC& value) const;
};

class IMcadAttributesPtr : public HostCollection<IMcadAttributesPtr, IMcadAttributePtr> {};

/// An instance of a definition, placed in another definition.
class IMcadComponentPtr : public HostClass<IMcadComponentPtr> {
public:
    static Recognition recognition() { return {.member = u"ComponentDefinition"}; }

    IMcadComponentDefinitionPtr GetComponentDefinition() const;
    IMcadComponentViewsPtr GetViews() const { return get<IMcadComponentViewsPtr>(u"Views"); }
};

class IMcadComponentsPtr : public HostCollection<IMcadComponentsPtr, IMcadComponentPtr> {};

/// A kind of part.
class IMcadComponentDefinitionPtr : public HostClass<IMcadComponentDefinitionPtr> {
public:
    mzComStringC GetName() const { return get<mzComStringC>(u"Name"); }
    /// The components that are placed in it.
    IMcadComponentsPtr GetComponents() const { return get<IMcadComponentsPtr>(u"Components"); }
    /// The components whose definition it is.
    IMcadComponentsPtr GetInstances() const { return get<IMcadComponentsPtr>(u"Instances", kOmitted); }
    IMcadAttributesPtr GetAttributes() const { return get<IMcadAttributesPtr>(u"Attributes", true); }
    HRESULT AddAttribute(const IMcadAttributePtr& attribute) const;

    IMcadComponentPtr AddComponent(const IMcadComponentDefinitionPtr& definition, const IGeMatrixPtr& placement) const
    {
        return call<IMcadComponentPtr>(u"AddComponent", definition, placement);
    }

    /// Takes the component's views with it.
    HRESULT RemoveComponent(const IMcadComponentPtr& component) const { return tryCall(u"RemoveComponent", component); }

    /// Empty when it has none of that name.
    IMcadComponentViewDefinitionPtr FindViewDefinition(const mzComStringC& name) const;
};

// Descriptors collect the data of an object that the host is yet to create.

class IMcadComponentViewDescriptorPtr : public HostClass<IMcadComponentViewDescriptorPtr> {
public:
    void PutName(const mzComStringC& name) const { put(u"Name", name); }
    void PutEntities(const ObjectIdList& entities) const { put(u"Entities", Variant::arrayOf(entities)); }
    void PutParentView(const IMcadComponentViewPtr& view) const { put(u"ParentView", view); }
};

class IMcad2dComponentDescriptorPtr : public HostClass<IMcad2dComponentDescriptorPtr> {
public:
    void PutName(const mzComStringC& name) const { put(u"Name", name); }
    void PutFirstView(const IMcadComponentViewDescriptorPtr& view) const { put(u"FirstView", view); }
    void PutOwner(const IMcadComponentDefinitionPtr& owner) const { put(u"Owner", owner); }
    /// Makes the definition and its first component.
    HRESULT Create() const { return tryCall(u"Create"); }
    IDispatchPtr GetComponent() const { return get<IDispatchPtr>(u"Component"); }
};

// The roads to the structure.

/// The structure of one drawing.
class IMcadStructureMgrPtr : public HostClass<IMcadStructureMgrPtr> {
public:
    static Recognition recognition() { return {.member = u"RootDefinition"}; }

    /// The definition in which the top-level components are placed.
    IMcadComponentDefinitionPtr GetRootDefinition() const
    {
        return get<IMcadComponentDefinitionPtr>(u"RootDefinition", kOmitted);
    }

    /// Empty when there is none of that name.
    IMcadComponentDefinitionPtr FindDefinition(const mzComStringC& name) const;

    /// Empty for an entity outside the structure.
    IMcadFolderPtr GetContainingFolder(const IAcadEntityPtr& entity) const
    {
        return call<IMcadFolderPtr>(u"GetContainingFolder", entity);
    }

    IMcadComponentViewDescriptorPtr NewViewDescriptor() const
    {
        return call<IMcadComponentViewDescriptorPtr>(u"NewViewDescriptor");
    }

    IMcad2dComponentDescriptorPtr NewComponentDescriptor() const
    {
        return call<IMcad2dComponentDescriptorPtr>(u"NewComponentDescriptor");
    }

    /// Makes a view definition of the entities, and the first view of it. Without `parent` the view is at the top.
    IMcadComponentViewPtr AddView(const IMcadComponentPtr& component, const IGeMatrixPtr& placement,
                                  const ObjectIdList& entities, const IMcadFolderPtr& parent,
                                  const mzComStringC& name) const;

    IMcadComponentViewPtr AddViewFromDefinition(const IMcadComponentViewDefinitionPtr& definition,
                                                const IMcadComponentPtr& component, const IGeMatrixPtr& placement,
                                                const IMcadFolderPtr& parent) const;
};

/// A second interface of the same object, which not every host has.
class IMcadStructureMgr2Ptr : public HostClass<IMcadStructureMgr2Ptr> {
public:
    static Recognition recognition() { return {.member = u"EditScope"}; }

    /// An object that is held while the structure is changed, and never called.
    IDispatchPtr GetEditScope() const { return get<IDispatchPtr>(u"EditScope"); }
};

class IMcadUtilityPtr : public HostClass<IMcadUtilityPtr> {
public:
    /// An attribute that belongs to no definition yet.
    IMcadAttributePtr CreateAttribute(const mzComStringC& name) const;

    /// Waits for the user to pick one entity. Cancelling fails it.
    IDispatchPtr Pick(const mzComStringC& prompt) const;

    /// The node of the structure to which a picked entity belongs.
    IDispatchPtr GetStructureObject(const IDispatchPtr& picked) const
    {
        return call<IDispatchPtr>(u"GetStructureObject", picked);
    }
};

class IAcadmDocumentPtr : public HostClass<IAcadmDocumentPtr> {
public:
    IMcadUtilityPtr GetUtility() const { return get<IMcadUtilityPtr>(u"Utility"); }
    /// To be queried for `IMcadStructureMgrPtr`.
    IDispatchPtr GetStructureMgr() const { return get<IDispatchPtr>(u"StructureMgr"); }
};

/// The Mechanical application, from the host's `GetInterfaceObject`.
class IAcadmApplicationPtr : public HostClass<IAcadmApplicationPtr> {
public:
    static constexpr const char16_t* kProgramId = u"AcadmAuto.AcadmApplication";

    static Recognition recognition() { return {.member = u"ActiveDocument"}; }

    IAcadmDocumentPtr GetActiveDocument() const { return get<IAcadmDocumentPtr>(u"ActiveDocument"); }
};

} // namespace ovarin
