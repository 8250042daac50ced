// The strategy's three commands, and the components that they make.
#include "plugin/import/mechanical/MechanicalStructure2dImportStrategy.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/conversion/Converter.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/Formats.h"
#include "plugin/support/PluginConfiguration.h"
#include "plugin/support/TRovUtilities.h"

namespace ovarin {
namespace {

// View number 7 still gives a single view of the contents; 8 is the first to be split into views
// and a frame.
constexpr std::int32_t kFirstFramedViewNumber = 8;

bool isFramed(const m2dDocumentC& doc)
{
    return doc.getViewNumber() >= kFirstFramedViewNumber;
}

// Takes the first text that is not empty: the document's own description, that of the drawing it
// belongs to, and last a generic word with the view number, such as "Ansicht 3" when untranslated.
mzComStringC viewDescription(const m2dDocumentC& doc)
{
    mzComStringC description = doc.getViewDescription();
    if (description.isEmpty())
        description = m2dDocumentC(doc.findAncestor(m2dDrawingC::classKey())).getViewDescription();
    if (description.isEmpty())
        description = TranslateText("Ansicht") + " " + mzComStringC::number(doc.getViewNumber());
    return description;
}

/// Stored drawings are searched for views by this name, so the brackets stay even when they are empty.
mzComStringC viewCaption(const m2dDocumentC& doc, const mzComStringC& label)
{
    // Description "Ansicht 3" with an empty label gives "Ansicht 3 ()".
    return viewDescription(doc) + " (" + label + ")";
}

// The caption of a view in a part's own component, where the label is the creation option alone.
// AddView passes a label that can also carry the part's name.
mzComStringC viewCaption(const m2dDocumentC& doc)
{
    return viewCaption(doc, PluginConfiguration::GetMechViewName(doc.getCreationOptions()));
}

} // namespace

mzComStringC MechanicalStructure2dImportStrategy::componentNameFor(const m2dDocumentC& doc)
{
    mzComStringC name = doc.getName();
    if (name.isEmpty())
        name = TranslateText("Unbenannt");
    // The creation option wins over the document's name, so the translated placeholder shows up
    // only when both are empty.
    return componentNameOf(doc, name);
}

mzComStringC MechanicalStructure2dImportStrategy::frameViewName(const mzComStringC& caption)
{
    // The suffix keeps the frame's name apart from the plain caption, which matters because
    // definitions look up their views by name.
    return caption + " " + TranslateText("Zeichenrahmen");
}

mzComStringC MechanicalStructure2dImportStrategy::figureViewName(const m2dFigureC& figure)
{
    return isFramed(figure) ? frameViewName(viewCaption(figure)) : viewCaption(figure);
}

bool MechanicalStructure2dImportStrategy::Accepts(const mzComStringC& format, const IDispatchPtr& pToReplace)
{
    return traced("Accepts(format, pToReplace)", [&] {
        // Accepting says nothing about whether the Mechanical services are running; that is tested
        // later, when a component is made or a part replaced.
        return format == formats::kMeta2d && isStructureModeOn() && isNothingOrBlockReference(pToReplace);
    });
}

// Loads the file, checks its root, and then runs the build with the drawing bound. The loaded tree
// is a local here and outlives the build, which lets the document lists refer into it without
// copying.
template <class Build>
HRESULT MechanicalStructure2dImportStrategy::deliver(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                                                     const char16_t* failureText, const Build& build)
{
    const auto doc = loadDelivery<m2dDocumentC>(fileName);
    if (!doc.isKind(m2dFigureC::classKey()) && !doc.isKind(m2dDrawingC::classKey()))
        return E_FAIL;

    return buildIn(pDocument, doc, failureText, [&] {
        int measurement = 0;
        // The order matters: the drawing's measurement is the input to the unit conversion, and
        // the conversion has to be done before any geometry is built. FAILED lets S_FALSE pass, so
        // a build that had nothing to draw still counts as a success here.
        if (FAILED(AutoCadUtilities::GetAcadDocumentMeasurement(pDocument, measurement)) ||
            FAILED(Converter::ConvertUnits(doc, measurement, PluginConfiguration::GetUnits())) || FAILED(build(doc)))
            return E_FAIL;
        // Reached only after a successful build, and it needs both the user's setting and a
        // cut-out document.
        const bool cutsOut = PluginConfiguration::DoAllowCutouts() && TRovUtilities::IsCutoutDocument(doc);
        return cutsOut ? AutoCadUtilities::HideDocument(pDocument) : S_OK;
    });
}

HRESULT MechanicalStructure2dImportStrategy::Import(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                                                    const vectorC3d& position, double rotation)
{
    return traced("Import(pDocument, fileName, position, rotation)", [&] {
        return deliver(pDocument, fileName, u"Fehler beim Import.", [&](const m2dDocumentC& doc) {
            // No owner is named, so prepareOwner makes a new component.
            return ConvertDocument2d(doc, {.placement = {position, rotation}});
        });
    });
}

HRESULT MechanicalStructure2dImportStrategy::AddView(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                                                     const vectorC3d& position, double rotation)
{
    return traced("AddView(pDocument, fileName, position, rotation)", [&] {
        // The translations know this text without a full stop.
        return deliver(pDocument, fileName, u"Fehler beim Hinzufügen", [&](const m2dDocumentC& doc) {
            // The picked component becomes the owner directly, without prepareOwner, so its
            // bill-of-materials attributes stay those of the part it already is.
            const Destination destination = pickComponentToExtend({position, rotation});
            const mzComStringC caption =
                viewCaption(doc, addedViewLabel(doc, componentNameOf(doc, doc.getName()), destination.owner));

            // The root is in the list from the start: alone it is the source of a plain view, and
            // for a framed document the figures that do not match the name join it to make up the
            // frame.
            DocumentList source{doc.as<m2dDocumentC>()};
            if (!isFramed(doc))
                return CreateView(caption, ViewKind::contents, destination, source);
            DocumentList views;
            SplitChildren(doc.getNameLimited(), doc.as<m2dDrawingC>().getDrawingItems(), views, source);
            return createFramedViews(caption, views, source, destination);
        });
    });
}

HRESULT MechanicalStructure2dImportStrategy::Replace(const IAcadDocumentPtr& pAcadDocument,
                                                     const mzComStringC& fileName, const IDispatchPtr& pToReplace)
{
    return traced("Replace(pAcadDocument, fileName, pToReplace)", [&] {
        return deliver(pAcadDocument, fileName, u"Fehler beim Ersetzen.", [&](const m2dDocumentC& doc) {
            // Tested before the old part is looked at, so that a replace without the services ends
            // with nothing changed in the structure.
            if (!areServicesAvailable())
                return E_FAIL;
            const ReplacedPart old(pToReplace);
            // The successor is built while the old part still exists, and a failure therefore
            // leaves the old one in place. The empty fallback means that a name is passed on only
            // when the creation option sets one.
            const HRESULT built = ConvertDocument2d(doc, old.successor(componentNameOf(doc, {})));
            // An empty frame gives a successor without a view: that is no part to give the old one up for.
            return built == S_OK ? old.remove() : E_FAIL;
        });
    });
}

HRESULT MechanicalStructure2dImportStrategy::ConvertDocument2d(const m2dDocumentC& doc, const Destination& destination)
{
    return traced("ConvertDocument2d(doc, post, pParent, pTargetView, pOwner, position, rotation, instId)", [&] {
        return isFramed(doc) ? ConvertDocument2dFramed(doc, destination) : ConvertDocument2dSimple(doc, destination);
    });
}

HRESULT MechanicalStructure2dImportStrategy::ConvertDocument2dSimple(const m2dDocumentC& doc, Destination destination)
{
    return traced("ConvertDocument2dSimple(doc, post, pParent, pTargetView, pOwner, position, rotation, instId)", [&] {
        // The destination is a copy, so the owner filled in here does not reach the caller's
        // destination.
        if (FAILED(prepareOwner(doc, destination)))
            return E_FAIL;
        return CreateView(viewCaption(doc), ViewKind::contents, destination, {doc.as<m2dDocumentC>()});
    });
}

HRESULT MechanicalStructure2dImportStrategy::ConvertDocument2dFramed(const m2dDocumentC& doc, Destination destination)
{
    return traced("ConvertDocument2dFramed(doc, post, pParent, pTargetView, pOwner, position, rotation, instId)", [&] {
        if (FAILED(prepareOwner(doc, destination)))
            return E_FAIL;
        DocumentList views;
        DocumentList frame;
        // With component name "Bolt" and figures "Bolt", "Bolt" and "Title", two figures become
        // views of their own and "Title" goes to the frame.
        SplitChildren(componentNameFor(doc), doc.as<m2dDrawingC>().getDrawingItems(), views, frame);
        // The drawing itself belongs to the frame too, so the list has an entry even when every
        // figure matched the name.
        frame.append(doc.as<m2dDocumentC>());
        return createFramedViews(viewCaption(doc), views, frame, destination);
    });
}

HRESULT MechanicalStructure2dImportStrategy::prepareOwner(const m2dDocumentC& doc, Destination& destination)
{
    // An owner that came with the destination is kept under its own name; only a missing one is
    // created, below the destination's parent.
    if (!destination.owner && FAILED(CreateComponent(componentNameFor(doc), destination.parent, destination.owner)))
        return E_FAIL;
    // Runs for a given owner as well, so its definition takes on the attributes of the new
    // document. A failure stops the conversion before any view is made.
    return ConvertBomAttributes(doc, destination.owner.GetComponentDefinition());
}

HRESULT MechanicalStructure2dImportStrategy::CreateComponent(const mzComStringC& componentName,
                                                             const IMcadComponentPtr& pParent,
                                                             IMcadComponentPtr& pOutResult)
{
    return traced("CreateComponent(componentName, pParent, pOutResult, instanceNr)",
                  [&] { return makeComponent(componentName, pParent, pOutResult); });
}

HRESULT
MechanicalStructure2dImportStrategy::ConvertBomAttributes(const m2dDocumentC& doc,
                                                          const IMcadComponentDefinitionPtr& pComponentDefinition)
{
    // The key selects the mapping by which the creation options are read into attributes;
    // writeAttributes adds the part's identifier on top.
    return traced("ConvertBomAttributes(doc, pComponentDefinition)",
                  [&] { return writeAttributes(doc, "BOMNORMALATTR", pComponentDefinition); });
}

} // namespace ovarin
