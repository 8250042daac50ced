/*
 * Frames the building of a plain block: buildIn attaches the layer manager and the BOM manager to
 * the drawing, runs the conversion it is given, and detaches them however that ends. Within that
 * frame a derived strategy adds part references and queues rows with queueBomRow, and writeBomRows
 * has the queue processed. Replace runs the derived class's Import at the old part's place before
 * the old part is deleted.
 */
#include "plugin/import/manual/ManualBlockStrategy.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/platform/Guard.h"
#include "plugin/conversion/LayerManager.h"
#include "plugin/import/Delivery.h"
#include "plugin/import/Placement.h"
#include "plugin/mechanical/BomManager.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/PluginConfiguration.h"
#include "plugin/support/TRovUtilities.h"

namespace ovarin {
namespace {

/// Null unless the host offers the service now, and did at start-up when the manager was to be made.
BomManager* availableBomManager(const IAcadApplicationPtr& application)
{
    BomManager* manager = BomManager::Instance();
    return manager && AutoCadUtilities::IsBomManagerAvailable(application) ? manager : nullptr;
}

} // namespace

HRESULT ManualBlockStrategy::Replace(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                                     const IDispatchPtr& pToReplace)
{
    return traced("Replace(pDocument, fileName, pToReplace)", [&] {
        const IAcadBlockReferencePtr old = BlockReferencePtrFromDispatch(pToReplace);
        // Read while the old reference still exists. Only position and rotation are passed on: a
        // part scaled by 2 and turned by 0.5 gets a successor of scale 1, turned by 0.5.
        const Placement placement = placementOf(old);
        return supersede(old, [&] { return Import(pDocument, fileName, placement.position, placement.rotation); });
    });
}

HRESULT ManualBlockStrategy::Initialize(const IAcadDocumentPtr& pDocument, const mDocumentCreationOptionsC& options)
{
    return traced("Initialize(pDocument, options)", [&] {
        // Lets go of whatever a former import left attached, queued rows included, before the new
        // drawing is set.
        Deinitialize();
        setDocument(pDocument);
        layerManager().Initialize(pDocument, options);
        if (BomManager* bom = availableBomManager(application()))
            bom->Initialize(pDocument, options);
        return S_OK;
    });
}

HRESULT ManualBlockStrategy::Deinitialize()
{
    return traced("Deinitialize()", [this] {
        if (LayerManager* layers = LayerManager::Instance())
            layers->Deinitialize();
        // Asks only whether the manager exists, not whether the service is available now, so that
        // the drawing is also taken from a manager whose service has gone since Initialize.
        if (BomManager* bom = BomManager::Instance())
            bom->Deinitialize();
        setDocument({});
        return S_OK;
    });
}

HRESULT ManualBlockStrategy::buildIn(const IAcadDocumentPtr& pDocument, const mDocumentCreationOptionsC& options,
                                     const std::function<HRESULT()>& convert)
{
    return withFailureText(u"Fehler beim Import", [&] {
        // However it ends: the user may close the drawing next, and no queued row may get into another.
        const ScopeExit letGo([this] { Deinitialize(); });
        // Comes after the guard, so that an exception in here also leads to Deinitialize.
        Initialize(pDocument, options);
        return FAILED(convert()) ? E_FAIL : S_OK;
    });
}

bool ManualBlockStrategy::wantsBomRow(const mDocumentCreationOptionsC& options) const
{
    return BomManager::Instance() && PluginConfiguration::DoUseBOM(application(), options);
}

HRESULT ManualBlockStrategy::addPartReference(const IAcadBlockPtr& parent, const vectorC3d& point,
                                              IMcadPartReferencePtr& result)
{
    IDispatchPtr object;
    if (FAILED(parent.AddCustomObject(IMcadPartReferencePtr::kClassName, object)))
        return E_FAIL;
    // The host call takes no position, so the origin is set once the object exists.
    result = object.as<IMcadPartReferencePtr>();
    result.PutOrigin(point);
    return S_OK;
}

HRESULT ManualBlockStrategy::queueBomRow(const IAcadBlockPtr& block, const IAcadBlockReferencePtr& reference,
                                         const IMcadPartReferencePtr& partReference,
                                         const mDocumentCreationOptionsC& options, const mzComStringC& mapping)
{
    KeyValueList attributes;
    TRovUtilities::ReadAttributes(options, mapping, attributes);
    // The instance is used untested, so this may be called only after wantsBomRow has returned
    // true.
    return BomManager::Instance()->AddToProcessQueue(block, reference, partReference, std::move(attributes));
}

HRESULT ManualBlockStrategy::writeBomRows() const
{
    BomManager* bom = availableBomManager(application());
    return bom ? bom->ProcessQueue() : S_OK;
}

} // namespace ovarin
