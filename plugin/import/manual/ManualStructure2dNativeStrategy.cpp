/*
 * Brings in a ready-made drawing file as a block and adds the part's attributes to it. Import
 * takes the check-out document from the delivered header and runs ConvertDocument2d inside
 * buildIn, which sets the drawing that document() returns. There the file is inserted unrotated,
 * the attributes are written into its definition, and the reference is exchanged for one that
 * carries them and the wanted rotation. The BOM row, where one is wanted, comes last.
 */
#include "plugin/import/manual/ManualStructure2dNativeStrategy.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/conversion/AttributeSet.h"
#include "plugin/import/Delivery.h"
#include "plugin/import/NativeDrawing.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/Formats.h"
#include "plugin/support/PluginConfiguration.h"

namespace ovarin {
namespace {

/// The host stores it in capitals, which is how it is read back.
constexpr const char* kIdentifierTag = "TRov";

/// The creation option for the height does not apply to a plain native part.
constexpr double kAttributeHeight = 4.0;

HRESULT addAttributes(const pShellDocCheckoutC& doc, const IAcadBlockPtr& block,
                      const IAcadBlockReferencePtr& unrotated)
{
    const mDocumentCreationOptionsC options = doc.getCreationOptions();
    vectorC2d start;
    AutoCadUtilities::RetrieveAttributeLocation(unrotated, PluginConfiguration::GetAttributeLocation(options), start.x,
                                                start.y);

    AttributeSet set = AttributeSet::of(options, {{kIdentifierTag, doc.getMident()}});
    // Overrides whatever height the set was made with, so it has to come before writeTo.
    set.height = kAttributeHeight;
    EntityList entities;
    return set.writeTo(block, start, entities);
}

} // namespace

bool ManualStructure2dNativeStrategy::Accepts(const mzComStringC& format, const IDispatchPtr& /*pToReplace*/)
{
    return traced("Accepts(format, pToReplace)", [&] {
        return format == formats::kNative && !PluginConfiguration::DoMechanicalStructure(application());
    });
}

HRESULT ManualStructure2dNativeStrategy::Import(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                                                const vectorC3d& position, double rotation)
{
    return traced("Import(pDocument, fileName, position, rotation)", [&] {
        const auto header = loadDelivery<pShellHeaderC>(fileName);
        const auto doc = header.getDocument().as<pShellDocCheckoutC>();
        return buildIn(pDocument, doc.getCreationOptions(), [&] {
            return ConvertDocument2d(doc, pDocument.GetModelSpace(), {position, rotation});
        });
    });
}

HRESULT ManualStructure2dNativeStrategy::ConvertDocument2d(const pShellDocCheckoutC& doc, const IAcadBlockPtr& pParent,
                                                           const Placement& placement)
{
    return traced("ConvertDocument2d(doc, pParent, position, rotation)", [&] {
        IAcadBlockReferencePtr reference;
        IAcadBlockPtr block;
        // The order is fixed: the block is found through the first reference, the attributes have
        // to be in the definition before the second is inserted, and the rotation comes only with
        // that one. With a rotation of 0.5, the first stands at 0 and the second at 0.5. A failure
        // skips the steps after it.
        if (FAILED(insertNativeDrawing(document(), doc, placement.position, reference)) ||
            FAILED(AutoCadUtilities::GetBlockFromBlockReference(document(), reference, block)) ||
            FAILED(addAttributes(doc, block, reference)) ||
            FAILED(reinsertBlock(pParent, block.GetName(), placement, reference)))
            return E_FAIL;

        const mDocumentCreationOptionsC options = doc.getCreationOptions();
        if (!wantsBomRow(options))
            return S_OK;
        IMcadPartReferencePtr partReference;
        // The part reference goes into the parent beside the block, at the insertion point, and
        // not into the block's definition.
        if (FAILED(addPartReference(pParent, placement.position, partReference)) ||
            FAILED(queueBomRow(block, reference, partReference, options, "BOMNATIVEATTR")))
            return E_FAIL;
        // The result of writing the rows is the result of the import, although the part already
        // stands in the drawing.
        return writeBomRows();
    });
}

} // namespace ovarin
