/*
 * Binds a Mechanical import to one drawing and supplies the steps that derived strategies build
 * on: making components, writing their attributes, and naming, repeating and placing views.
 * Initialize hands the drawing to the layer manager and then to the structure manager, and
 * Deinitialize lets go in the reverse order. The component and view helpers work through the
 * structure manager, so they belong between those two calls.
 */
#include "plugin/import/mechanical/MechanicalStrategy.h"

#include "plugin/conversion/LayerManager.h"
#include "plugin/mechanical/MechanicalStructureManager.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/PluginConfiguration.h"
#include "plugin/support/TRovUtilities.h"

namespace ovarin {
namespace {

constexpr const char* kIdentifierKey = "TROV";

} // namespace

HRESULT MechanicalStrategy::Initialize(const IAcadDocumentPtr& pDocument, const mDocumentCreationOptionsC& options)
{
    // Drops an earlier binding first, so a repeated call starts from the unbound state.
    Deinitialize();
    document_ = pDocument;
    layerManager().Initialize(pDocument, options);
    // Without a structure manager only the layers and the drawing are bound, and the result is
    // still S_OK; makeComponent checks for the services itself.
    if (MechanicalStructureManager* manager = MechanicalStructureManager::Instance())
        manager->Initialize(pDocument);
    return S_OK;
}

HRESULT MechanicalStrategy::Deinitialize()
{
    // buildIn arms this call before Initialize runs, so it must also cope with a binding that
    // stopped halfway, hence the null tests.
    if (MechanicalStructureManager* manager = MechanicalStructureManager::Instance())
        manager->Deinitialize();
    if (LayerManager* layers = LayerManager::Instance())
        layers->Deinitialize();
    document_.reset();
    return S_OK;
}

bool MechanicalStrategy::isStructureModeOn() const
{
    return PluginConfiguration::DoMechanicalStructure(application_);
}

bool MechanicalStrategy::areServicesAvailable() const
{
    return AutoCadUtilities::IsMechanicalStructureManagerAvailable(application_);
}

HRESULT MechanicalStrategy::makeComponent(const mzComStringC& name, const IMcadComponentPtr& parent,
                                          IMcadComponentPtr& result) const
{
    if (!areServicesAvailable())
        return E_FAIL;
    result = structureManager().CreateComponent(name, parent, kFirstInstance);
    // An empty component becomes E_FAIL, so a caller that tests only the HRESULT may go on to use
    // the result.
    return result ? S_OK : E_FAIL;
}

HRESULT MechanicalStrategy::writeAttributes(const mDocumentC& part, const char* mappingKey,
                                            const IMcadComponentDefinitionPtr& definition)
{
    KeyValueList attributes;
    TRovUtilities::ReadAttributes(part.getCreationOptions(), mappingKey, attributes);
    const MechanicalStructureManager& manager = structureManager();
    manager.SetAttributes(definition, attributes, {});
    // Written apart from the mapped attributes, because the identifier must stay out of the bill
    // of materials.
    manager.SetAttribute(definition, kIdentifierKey, part.getMident(), /*addToBom=*/false);
    return S_OK;
}

mzComStringC MechanicalStrategy::componentNameOf(const mDocumentC& part, const mzComStringC& fallback)
{
    const mzComStringC name = PluginConfiguration::GetMechComponentName(part.getCreationOptions());
    return name.isEmpty() ? fallback : name;
}

mzComStringC MechanicalStrategy::addedViewLabel(const mDocumentC& part, const mzComStringC& partName,
                                                const IMcadComponentPtr& component)
{
    const mzComStringC label = PluginConfiguration::GetMechViewName(part.getCreationOptions());
    // Containment, not equality: part "bolt" matches component "Bolt M8" and gets the bare label,
    // while component "Plate" gives "bolt->" and the label.
    const bool isSamePart = component.GetComponentDefinition().GetName().contains(partName, mzCase::Insensitive);
    return isSamePart ? label : partName + "->" + label;
}

IMcadComponentViewPtr MechanicalStrategy::repeatView(const mzComStringC& viewName, const Destination& destination)
{
    const auto definition = destination.owner.GetComponentDefinition().FindViewDefinition(viewName);
    if (!definition)
        return {};
    IMcadComponentViewPtr view =
        structureManager().CreateComponentView(definition, destination.owner, destination.targetView);
    // Throws because an empty return already means that the definition has no view of that name.
    if (!view)
        throw ComError(E_POINTER);
    return view;
}

void MechanicalStrategy::placeView(const IMcadComponentViewPtr& view, const Placement& placement)
{
    view.PutTransform(structureManager().Create2dTransform(placement.position, placement.rotation));
}

} // namespace ovarin
