// How the Mechanical 2D strategy turns documents into views, and views into blocks.
#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/conversion/Converter.h"
#include "plugin/import/mechanical/MechanicalStructure2dImportStrategy.h"
#include "plugin/mechanical/MechanicalStructureManager.h"
#include "plugin/support/PluginConfiguration.h"

namespace ovarin {
namespace {

// Dimensions that are switched off count as success, so callers need to check for failure only.
HRESULT convertWantedDimensions(const m2dDocumentC& doc, const IAcadBlockPtr& block, EntityList& entities)
{
    if (!PluginConfiguration::DoDimensions(doc.getCreationOptions()))
        return S_OK;
    return Converter::ConvertDimensions2d(doc.getDims(), block, entities);
}

// Adds the geometry first and then, if the figure's own creation options ask for them, the
// connection points. Without them the result is S_OK.
HRESULT convertFigure(const m2dFigureC& figure, const IAcadBlockPtr& block, EntityList& entities)
{
    if (FAILED(Converter::ConvertFigure2d(figure, block, entities)))
        return E_FAIL;
    if (!PluginConfiguration::DoConnectionPoints(figure.getCreationOptions()))
        return S_OK;
    return Converter::ConvertConnectionPoints2d(figure.getConnections(), block, entities);
}

} // namespace

// Gives the owner in the destination a view of the source documents, either repeated or built from
// new blocks. S_FALSE means that the conversion succeeded but produced nothing to show; FAILED
// does not catch it, so callers that care must compare for it. An empty source is a failure.
HRESULT MechanicalStructure2dImportStrategy::CreateView(const mzComStringC& viewName, ViewKind kind,
                                                        const Destination& destination, const DocumentList& source)
{
    return traced("CreateView(viewName, framed, pComponent, pTargetView, position, rotation, source, outResult)", [&] {
        if (!areServicesAvailable() || source.empty())
            return E_FAIL;
        const m2dDocumentC& first = source.front();
        // Only the contents of a drawing have figures to nest. A frame, or a document that is a
        // figure itself, ends with its own view.
        const bool nestsFigures = kind == ViewKind::contents && first.isKind(m2dDrawingC::classKey());

        Nesting which = Nesting::all;
        IMcadComponentViewPtr view = repeatView(viewName, destination);
        if (view) {
            // A repeated view may already show some of the figures, so only those that isShown
            // does not find are added. A newly built view has none yet and gets all.
            which = Nesting::missing;
        } else {
            // The first document names the block, even when a frame is made from several.
            const mzComStringC blockName = PluginConfiguration::GetFileName(first.getCreationOptions());
            const IAcadBlockPtr modelSpace = document().GetModelSpace();
            ObjectIdList entities;
            if (FAILED(kind == ViewKind::frame ? ConvertFrame(source, blockName, modelSpace, entities)
                                               : ConvertContents2d(first, blockName, modelSpace, entities)))
                return E_FAIL;
            // Happens for a frame without entities, as ConvertFrame then reports no ID.
            // ConvertContents2d always adds one when it succeeds.
            if (entities.empty())
                return S_FALSE;
            view =
                structureManager().CreateComponentView(viewName, destination.owner, destination.targetView, entities);
        }

        // The view is placed before its figures are nested, so that it is where the user wants it even if one fails.
        placeView(view, destination.placement);
        if (nestsFigures)
            return CreateViewChildren(first.as<m2dDrawingC>().getDrawingItems(), destination.owner, view, which);
        return S_OK;
    });
}

HRESULT MechanicalStructure2dImportStrategy::createFramedViews(const mzComStringC& caption, const DocumentList& views,
                                                               const DocumentList& frame,
                                                               const Destination& destination)
{
    if (FAILED(CreateViewChildren(caption, views, destination)))
        return E_FAIL;
    const HRESULT framed = CreateView(frameViewName(caption), ViewKind::frame, destination, frame);
    // A missing frame does not matter as long as there are views: S_FALSE becomes S_OK. With no
    // views either, S_FALSE is passed on to tell the caller that nothing was built.
    return framed == S_FALSE && !views.empty() ? S_OK : framed;
}

HRESULT MechanicalStructure2dImportStrategy::CreateViewChildren(const mzComStringC& pre, const DocumentList& children,
                                                                const Destination& destination)
{
    return traced("CreateViewChildren(pre, children, pParent, pTargetView, position, rotation)", [&] {
        // Numbers start at 1 because the counter is raised before use: the caption "A" with two
        // children gives "A Ansicht 1" and "A Ansicht 2", with the middle word translated. All
        // children get the same destination, and a failure leaves the earlier views in place.
        const mzComStringC prefix = pre + " " + TranslateText("Ansicht") + " ";
        int number = 0;
        for (const m2dDocumentC& child : children) {
            if (FAILED(CreateView(prefix + mzComStringC::number(++number), ViewKind::contents, destination, {child})))
                return E_FAIL;
        }
        return S_OK;
    });
}

HRESULT MechanicalStructure2dImportStrategy::CreateViewChildren(const m2dDrawingItemsC& children,
                                                                const IMcadComponentPtr& pParent,
                                                                const IMcadComponentViewPtr& pTargetView, Nesting which)
{
    return traced("CreateViewChildren(children, pParent, pTargetView)", [&] {
        // The placement is empty because the figures lie in the coordinates of the view around
        // them, which has been placed already. The owner is left empty too, so that each figure
        // gets a component under pParent.
        const Destination inside{.placement = {}, .targetView = pTargetView, .parent = pParent};
        for (const m2dFigureC& figure : children) {
            if (which == Nesting::missing && isShown(figure, pParent, pTargetView))
                continue;
            if (FAILED(ConvertDocument2d(figure, inside)))
                return E_FAIL;
        }
        return S_OK;
    });
}

// Recognises a figure by names alone: the first instance of its component must exist under the
// parent, and one of that component's views must bear the figure's view name.
bool MechanicalStructure2dImportStrategy::isShown(const m2dFigureC& figure, const IMcadComponentPtr& pParent,
                                                  const IMcadComponentViewPtr& pTargetView)
{
    const IMcadComponentPtr component = MechanicalStructureManager::GetSubComponent(
        pParent.GetComponentDefinition(), componentNameFor(figure), kFirstInstance);
    if (!component)
        return false;
    const mzComStringC viewName = figureViewName(figure);
    const IMcadComponentViewsPtr views = component.GetViews();
    for (std::int32_t i = 0; i < views.GetCount(); ++i) {
        // The name alone is not enough, since the same component can have a view of that name
        // inside another view. Such a view does not count.
        if (const IMcadComponentViewPtr view = views.Item(i);
            view.IsContainedIn(pTargetView) && view.GetName() == viewName)
            return true;
    }
    return false;
}

HRESULT MechanicalStructure2dImportStrategy::SplitChildren(const mzComStringC& name, const m2dDrawingItemsC& source,
                                                           DocumentList& same, DocumentList& diff)
{
    return traced("SplitChildren(comperator, source, same, diff)", [&] {
        // Both lists are appended to without being cleared, and the figures keep their order. With
        // the name "A", the figures A, B, A put two into same and one into diff.
        for (const m2dFigureC& figure : source)
            (figure.getName() == name ? same : diff).append(figure.as<m2dDocumentC>());
        return S_OK;
    });
}

// Collects one document in a new block and reports a single reference to it. On failure outResults
// stays as it was.
HRESULT MechanicalStructure2dImportStrategy::ConvertContents2d(const m2dDocumentC& doc, const mzComStringC& name,
                                                               const IAcadBlockPtr& pParent, ObjectIdList& outResults)
{
    return traced("ConvertContents2d(doc, name, pParent, outResults)", [&] {
        NewBlock contents;
        // An empty name is replaced before the block is begun; later steps therefore use
        // contents.name and not the parameter.
        if (FAILED(contents.begin(document(), name.isEmpty() ? TranslateText("Unbenannt") : name, pParent, {})))
            return E_FAIL;

        EntityList entities;
        if (FAILED(Converter::ConvertDocumentAttributes2d(doc, contents.definition, /*visible=*/true, entities)))
            return E_FAIL;
        if (doc.isKind(m2dFigureC::classKey()) &&
            FAILED(convertFigure(doc.as<m2dFigureC>(), contents.definition, entities)))
            return E_FAIL;
        if (FAILED(convertWantedDimensions(doc, contents.definition, entities)))
            return E_FAIL;
        // The reference from begin dates from when the definition was still empty. AutoCAD gives a
        // reference its attributes on insertion, so attribute definitions added later do not reach
        // an existing one. The ID is read after this call for the same reason.
        if (FAILED(reinsertBlock(pParent, contents.name, {}, contents.reference)))
            return E_FAIL;
        outResults.push_back(contents.reference.GetObjectID());
        return S_OK;
    });
}

// Gathers the geometry and dimensions of all documents in one block. Each document has to be a
// figure, as it is cast to one without a check of its kind.
HRESULT MechanicalStructure2dImportStrategy::ConvertFrame(const DocumentList& docs, const mzComStringC& name,
                                                          const IAcadBlockPtr& pParent, ObjectIdList& outResults)
{
    return traced("ConvertFrame(docs, name, pParent, outResults)", [&] {
        NewBlock frame;
        if (FAILED(frame.begin(document(), name, pParent, {})))
            return E_FAIL;

        EntityList entities;
        for (const m2dDocumentC& doc : docs) {
            if (FAILED(Converter::ConvertFigure2d(doc.as<m2dFigureC>(), frame.definition, entities)) ||
                FAILED(convertWantedDimensions(doc, frame.definition, entities)))
                return E_FAIL;
        }

        // The definition is counted, not the entity list, to decide whether there is a frame at
        // all. If not, outResults stays empty and CreateView answers S_FALSE.
        if (frame.definition.GetCount() > 0) {
            outResults.push_back(frame.reference.GetObjectID());
        } else {
            // The reference goes first, because AutoCAD does not delete a block definition that is
            // still referenced.
            frame.reference.Delete();
            frame.definition.Delete();
        }
        return S_OK;
    });
}

} // namespace ovarin
