// What the structure manager builds: components, their views and their attributes.
#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/mechanical/HostServices.h"
#include "plugin/mechanical/MechanicalStructureManager.h"

namespace ovarin {

IMcadComponentPtr MechanicalStructureManager::CreateComponent(const mzComStringC& componentName,
                                                              const IMcadComponentPtr& pParent, int instanceNr) const
{
    return traced("CreateComponent(componentName, pParent, instanceNr)", [&] {
        const auto parentDefinition = pParent ? pParent.GetComponentDefinition() : IMcadComponentDefinitionPtr();
        if (const IMcadComponentDefinitionPtr definition = GetComponentDefinition(componentName))
            return CreateComponent(definition, parentDefinition, instanceNr);
        return CreateComponent(CreateComponentDescriptor(componentName, parentDefinition, {}));
    });
}

IMcadComponentPtr MechanicalStructureManager::CreateComponent(const IMcadComponentDefinitionPtr& componentDefinition,
                                                              const IMcadComponentDefinitionPtr& pParentDef,
                                                              int instanceNr) const
{
    return traced("CreateComponent(componentDefinition, pParentDef, instanceNr)", [&] {
        if (pParentDef) {
            if (IMcadComponentPtr existing = GetSubComponent(pParentDef, componentDefinition.GetName(), instanceNr))
                return existing;
        }
        const IMcadComponentDefinitionPtr owner = pParentDef ? pParentDef : GetRootComponentDefinition();
        return owner.AddComponent(componentDefinition, geometry_.Matrix());
    });
}

IMcadComponentPtr MechanicalStructureManager::CreateComponent(const IMcad2dComponentDescriptorPtr& componentDescriptor)
{
    return traced("CreateComponent(componentDescriptor)", [&] {
        throwIfFailed(componentDescriptor.Create());
        return componentDescriptor.GetComponent().as<IMcadComponentPtr>();
    });
}

IMcad2dComponentDescriptorPtr
MechanicalStructureManager::CreateComponentDescriptor(const mzComStringC& componentName,
                                                      const IMcadComponentDefinitionPtr& owner,
                                                      const IMcadComponentViewDescriptorPtr& firstView) const
{
    return traced("CreateComponentDescriptor(componentName, owner, firstView)", [&] {
        IMcad2dComponentDescriptorPtr descriptor = structure_.NewComponentDescriptor();
        if (firstView)
            descriptor.PutFirstView(firstView);
        descriptor.PutName(componentName);
        if (owner)
            descriptor.PutOwner(owner);
        return descriptor;
    });
}

IMcadComponentDefinitionPtr MechanicalStructureManager::GetComponentDefinition(const mzComStringC& componentName) const
{
    return traced("GetComponentDefinition(componentName)", [&] { return structure_.FindDefinition(componentName); });
}

IMcadComponentDefinitionPtr MechanicalStructureManager::GetRootComponentDefinition() const
{
    return traced("GetRootComponentDefinition()", [this] { return structure_.GetRootDefinition(); });
}

IMcadComponentPtr MechanicalStructureManager::GetSubComponent(const IMcadComponentDefinitionPtr& pComponentDef,
                                                              const mzComStringC& subComponentName, int instanceNr)
{
    return traced("GetSubComponent(pComponentDef, subComponentName, instanceNr)", [&] {
        const IMcadComponentsPtr components = pComponentDef.GetComponents();
        int matches = 0;
        for (std::int32_t i = 0; i < components.GetCount(); ++i) {
            IMcadComponentPtr component = components.Item(i);
            const mzComStringC name = component.GetComponentDefinition().GetName();
            if (name.compare(subComponentName, mzCase::Insensitive) == 0 && ++matches == instanceNr)
                return component;
        }
        return IMcadComponentPtr();
    });
}

IMcadComponentViewPtr MechanicalStructureManager::CreateComponentView(const mzComStringC& viewName,
                                                                      const IMcadComponentPtr& component,
                                                                      const IMcadFolderPtr& targetView,
                                                                      const ObjectIdList& entities) const
{
    return traced("CreateComponentView(viewName, component, targetView, entities)",
                  [&] { return structure_.AddView(component, geometry_.Matrix(), entities, targetView, viewName); });
}

IMcadComponentViewPtr
MechanicalStructureManager::CreateComponentView(const IMcadComponentViewDefinitionPtr& componentViewDefinition,
                                                const IMcadComponentPtr& component,
                                                const IMcadFolderPtr& targetView) const
{
    return traced("CreateComponentView(componentViewDefinition, component, targetView)", [&] {
        return structure_.AddViewFromDefinition(componentViewDefinition, component, geometry_.Matrix(), targetView);
    });
}

IMcadComponentViewDescriptorPtr
MechanicalStructureManager::CreateComponentViewDescriptor(const mzComStringC& viewName, const ObjectIdList& entities,
                                                          const IMcadComponentViewPtr& parentView) const
{
    return traced("CreateComponentViewDescriptor(viewName, entities, parentView)", [&] {
        IMcadComponentViewDescriptorPtr descriptor = structure_.NewViewDescriptor();
        descriptor.PutEntities(entities);
        descriptor.PutName(viewName);
        if (parentView)
            descriptor.PutParentView(parentView);
        return descriptor;
    });
}

void MechanicalStructureManager::SetAttributes(const IMcadComponentDefinitionPtr& componentDefinition,
                                               const KeyValueList& attributes, const mzComStringC& preName) const
{
    traced("SetAttributes(componentDefinition, attributes, preName)", [&] {
        for (const KeyValuePairS& pair : attributes)
            SetAttribute(componentDefinition, preName + pair.key, pair.value, /*addToBom=*/true);
    });
}

IMcadAttributePtr MechanicalStructureManager::SetAttribute(const IMcadComponentDefinitionPtr& componentDefinition,
                                                           const mzComStringC& key, const mzComStringC& value,
                                                           bool addToBom) const
{
    return traced("SetAttribute(componentDefinition, key, value, addToBom)", [&] {
        IMcadAttributePtr attribute = GetAttribute(componentDefinition, key);
        if (!attribute) {
            if (addToBom)
                EnsureBomColumn(key);
            attribute = utility_.CreateAttribute(key);
            throwIfFailed(componentDefinition.AddAttribute(attribute));
        }
        attribute.SetValue(value);
        return attribute;
    });
}

IMcadAttributePtr MechanicalStructureManager::GetAttribute(const IMcadComponentDefinitionPtr& componentDefinition,
                                                           const mzComStringC& key)
{
    return traced("GetAttribute(componentDefinition, key)", [&] {
        const IMcadAttributesPtr attributes = componentDefinition.GetAttributes();
        for (std::int32_t i = 0; i < attributes.GetCount(); ++i) {
            if (IMcadAttributePtr attribute = attributes.Item(i); attribute.GetName() == key)
                return attribute;
        }
        return IMcadAttributePtr();
    });
}

void MechanicalStructureManager::EnsureBomColumn(const mzComStringC& columnName) const
{
    throwIfFailed(addMissingColumn(symbols_, columnName, columnName));
}

} // namespace ovarin
