/*
 * Turns a checked-out native drawing into a view of a component in the Mechanical structure.
 * Import, AddView and Replace each load the file, take the check-out document from its header and
 * do their building in a callback handed to buildIn. They differ in the Destination they work out:
 * a new component at the top, a component picked by the user, or the place of the part being
 * replaced. Import and Replace go through ConvertDocument2d, which settles the component and its
 * attributes before the view, while AddView goes straight to CreateView. CreateView calls
 * ImportDWG only when repeatView yields nothing.
 */
#include "plugin/import/mechanical/MechanicalStructure2dNativeStrategy.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/conversion/Converter.h"
#include "plugin/import/NativeDrawing.h"
#include "plugin/mechanical/MechanicalStructureManager.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/Formats.h"
#include "plugin/support/PluginConfiguration.h"

namespace ovarin {
namespace {

pShellDocCheckoutC checkoutOf(const pShellHeaderC& header)
{
    return header.getDocument().as<pShellDocCheckoutC>();
}

} // namespace

bool MechanicalStructure2dNativeStrategy::Accepts(const mzComStringC& format, const IDispatchPtr&)
{
    // Both conditions must hold: a native file is declined while the structure mode is off, and
    // another format is declined in either mode.
    return traced("Accepts(format, pToReplace)", [&] { return format == formats::kNative && isStructureModeOn(); });
}

HRESULT MechanicalStructure2dNativeStrategy::Initialize(const IAcadDocumentPtr& pDocument,
                                                        const mDocumentCreationOptionsC& options)
{
    return traced("Initialize(pDocument, options)", [&] { return MechanicalStrategy::Initialize(pDocument, options); });
}

HRESULT MechanicalStructure2dNativeStrategy::Deinitialize()
{
    return traced("Deinitialize()", [this] { return MechanicalStrategy::Deinitialize(); });
}

HRESULT MechanicalStructure2dNativeStrategy::Import(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                                                    const vectorC3d& position, double rotation)
{
    return traced("Import(pDocument, fileName, position, rotation)", [&] {
        const auto header = loadDelivery<pShellHeaderC>(fileName);
        const pShellDocCheckoutC doc = checkoutOf(header);
        return buildIn(pDocument, doc, u"Fehler beim Import.", [&] {
            // Only the placement is filled in. Owner, parent and target view stay empty, so
            // ConvertDocument2d creates a component at the top of the structure.
            return ConvertDocument2d(doc, {.placement = {position, rotation}});
        });
    });
}

HRESULT MechanicalStructure2dNativeStrategy::AddView(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                                                     const vectorC3d& position, double rotation)
{
    return traced("AddView(pDocument, fileName, position, rotation)", [&] {
        const auto header = loadDelivery<pShellHeaderC>(fileName);
        const pShellDocCheckoutC doc = checkoutOf(header);
        return buildIn(pDocument, doc, u"Fehler beim Hinzufügen.", [&] {
            // The pick has to come first, because the label below depends on the chosen owner. A
            // cancelled pick raises here, before anything is created for the view.
            const Destination destination = pickComponentToExtend({position, rotation});
            const mzComStringC label = addedViewLabel(doc, componentNameOf(doc, doc.getNormIdent()), destination.owner);
            // ConvertDocument2d is bypassed on purpose of the result: the component exists
            // already, so none is created and its attributes are not rewritten.
            return CreateView(TranslateText("Nativ") + " (" + label + ")", doc, destination);
        });
    });
}

HRESULT MechanicalStructure2dNativeStrategy::Replace(const IAcadDocumentPtr& pAcadDocument,
                                                     const mzComStringC& fileName, const IDispatchPtr& pToReplace)
{
    return traced("Replace(pAcadDocument, fileName, pToReplace)", [&] {
        // Here alone the catalogue is handed the check-out document and not the file's root.
        const auto header = metaObjectC::loadFromFile<pShellHeaderC>(fileName);
        const pShellDocCheckoutC doc = checkoutOf(header);
        // Demanded ahead of buildIn, since ConvertDocument2d later reads the creation options for
        // the view name.
        requireCreationOptions(doc);
        return buildIn(pAcadDocument, doc, u"Fehler beim Ersetzen.", [&] {
            const ReplacedPart old(pToReplace);
            // The successor is built while the old part still stands, and old.remove() runs only
            // after success, so a failed conversion does not cost the user the old part.
            return FAILED(ConvertDocument2d(doc, old.successor(componentNameOf(doc, {})))) ? E_FAIL : old.remove();
        });
    });
}

// The destination is taken by value because CreateComponent writes the new component into its
// owner, which the attributes and the view then use. An owner that is already set, as for a
// replacement of the same name, is kept and no component is made.
HRESULT MechanicalStructure2dNativeStrategy::ConvertDocument2d(const pShellDocCheckoutC& doc, Destination destination)
{
    return traced("ConvertDocument2d(doc, pParent, pTargetView, pOwner, position, rotation)", [&] {
        if (!destination.owner &&
            FAILED(CreateComponent(componentNameOf(doc, doc.getNormIdent()), destination.parent, destination.owner)))
            return E_FAIL;
        ConvertBomAttributes(doc, destination.owner.GetComponentDefinition());

        // A configured name wins; an empty one gives way to the translated "Nativ".
        const mzComStringC viewName = PluginConfiguration::GetMechViewName(doc.getCreationOptions());
        return CreateView(viewName.isEmpty() ? TranslateText("Nativ") : viewName, doc, destination);
    });
}

HRESULT MechanicalStructure2dNativeStrategy::CreateComponent(const mzComStringC& componentName,
                                                             const IMcadComponentPtr& pParent,
                                                             IMcadComponentPtr& pOutResult)
{
    return traced("CreateComponent(componentName, pParent, pOutResult)",
                  [&] { return makeComponent(componentName, pParent, pOutResult); });
}

HRESULT
MechanicalStructure2dNativeStrategy::ConvertBomAttributes(const pShellDocCheckoutC& doc,
                                                          const IMcadComponentDefinitionPtr& pComponentDefinition)
{
    return traced("ConvertBomAttributes(doc, pComponentDefinition)",
                  [&] { return writeAttributes(doc, "BOMNATIVEATTR", pComponentDefinition); });
}

HRESULT MechanicalStructure2dNativeStrategy::CreateView(const mzComStringC& viewName, const pShellDocCheckoutC& doc,
                                                        const Destination& destination)
{
    return traced("CreateView(viewName, doc, pComponent, pTargetView, position, rotation, pOutResult)", [&] {
        if (!areServicesAvailable())
            return E_FAIL;
        // A view obtained by repetition spares the import of the drawing, so ImportDWG runs only
        // for an empty result.
        IMcadComponentViewPtr view = repeatView(viewName, destination);
        if (!view) {
            ObjectIdList entities;
            if (FAILED(ImportDWG(doc, entities)))
                return E_FAIL;
            view =
                structureManager().CreateComponentView(viewName, destination.owner, destination.targetView, entities);
        }
        // Needed on both paths: ImportDWG leaves its reference at the origin, and a repeated view
        // has to go to the new placement too.
        placeView(view, destination.placement);
        return S_OK;
    });
}

HRESULT MechanicalStructure2dNativeStrategy::ImportDWG(const pShellDocCheckoutC& doc, ObjectIdList& outResults)
{
    return traced("ImportDWG(doc, outResults)", [&] {
        IAcadBlockReferencePtr reference;
        EntityList entities;
        IAcadBlockPtr block;
        // The steps are chained, so the first failure skips the rest. The attributes are converted
        // before the block is inserted again by name, and outResults is still untouched if a step
        // fails.
        if (FAILED(insertNativeDrawing(document(), doc, {}, reference)) ||
            FAILED(Converter::ConvertAttributes(doc, reference, entities)) ||
            FAILED(AutoCadUtilities::GetBlockFromBlockReference(document(), reference, block)) ||
            FAILED(reinsertBlock(document().GetModelSpace(), block.GetName(), {}, reference)))
            return E_FAIL;
        outResults.push_back(reference.GetObjectID());
        return S_OK;
    });
}

} // namespace ovarin
