/*
 * Turns a loaded 2D tree into block definitions and references. Import loads the file, and within
 * buildIn ConvertDocument2d settles the units, picks the figure or the drawing branch, and has the
 * BOM rows written last. Both branches add an empty block with a provisional reference, fill the
 * definition, and then exchange the reference, since only one inserted afterwards carries the
 * block's attributes. The drawing that document() returns is set by buildIn, so the conversion has
 * to run inside it.
 */
#include "plugin/import/manual/ManualStructure2dImportStrategy.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/conversion/Converter.h"
#include "plugin/import/Delivery.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/Formats.h"
#include "plugin/support/PluginConfiguration.h"
#include "plugin/support/TRovUtilities.h"

namespace ovarin {

bool ManualStructure2dImportStrategy::Accepts(const mzComStringC& format, const IDispatchPtr& pToReplace)
{
    return traced("Accepts(format, pToReplace)", [&] {
        return format == formats::kMeta2d && !PluginConfiguration::DoMechanicalStructure(application()) &&
               isNothingOrBlockReference(pToReplace);
    });
}

HRESULT ManualStructure2dImportStrategy::Import(const IAcadDocumentPtr& pDocument, const mzComStringC& fileName,
                                                const vectorC3d& position, double rotation)
{
    return traced("Import(pDocument, fileName, position, rotation)", [&] {
        // Loaded outside buildIn, so that a file that cannot be read reports its own text and not
        // the general one of a failed import.
        const auto doc = loadDelivery<m2dDocumentC>(fileName);
        return buildIn(pDocument, doc.getCreationOptions(), [&] {
            if (FAILED(ConvertDocument2d(doc, pDocument.GetModelSpace(), {position, rotation})))
                return E_FAIL;
            const bool cutsOut = PluginConfiguration::DoAllowCutouts() && TRovUtilities::IsCutoutDocument(doc);
            return cutsOut ? AutoCadUtilities::HideDocument(pDocument) : S_OK;
        });
    });
}

HRESULT ManualStructure2dImportStrategy::ConvertDocument2d(const m2dDocumentC& doc, const IAcadBlockPtr& pParent,
                                                           const Placement& placement)
{
    int measurement = 0;
    if (FAILED(AutoCadUtilities::GetAcadDocumentMeasurement(document(), measurement)))
        return E_FAIL;
    // The units have to be settled before either branch reads the tree; afterwards the blocks
    // would already hold unconverted sizes.
    Converter::ConvertUnits(doc, measurement, PluginConfiguration::GetUnits());

    // Stays E_FAIL for a document of neither kind, which is thus refused before a block is made.
    HRESULT result = E_FAIL;
    if (doc.isKind(m2dFigureC::classKey()))
        result = ConvertFigure2d(doc.as<m2dFigureC>(), pParent, placement, /*isRoot=*/true);
    else if (doc.isKind(m2dDrawingC::classKey()))
        result = ConvertDrawing(doc.as<m2dDrawingC>(), pParent, placement);
    if (FAILED(result))
        return E_FAIL;

    // The part is complete, and stays a success without its rows.
    writeBomRows();
    return S_OK;
}

HRESULT ManualStructure2dImportStrategy::ConvertFigure2d(const m2dFigureC& figure, const IAcadBlockPtr& pParent,
                                                         const Placement& placement, bool isRoot)
{
    return traced("ConvertFigure2d(figure, pParent, position, rotation, scale, isRoot)", [&] {
        const mDocumentCreationOptionsC options = figure.getCreationOptions();

        // Unrotated, the first reference measures the block along the block's own axes.
        NewBlock block;
        if (FAILED(block.begin(document(), PluginConfiguration::GetFileName(options), pParent,
                               {placement.position, 0.0, placement.scale})))
            return E_FAIL;

        EntityList entities;
        if (FAILED(Converter::ConvertDocumentAttributes2d(figure, block.definition, isRoot, entities)) ||
            FAILED(Converter::ConvertFigure2d(figure, block.definition, entities)))
            return E_FAIL;
        if (PluginConfiguration::DoConnectionPoints(options) &&
            FAILED(Converter::ConvertConnectionPoints2d(figure.getConnections(), block.definition, entities)))
            return E_FAIL;

        // Before the dimensions, which would pull the centre aside.
        IMcadPartReferencePtr partReference;
        // The part reference joins the definition now, but its row is queued only at the end: the
        // row needs the final reference, and the provisional one is deleted by then.
        if (wantsBomRow(options)) {
            vectorC3d centre;
            AutoCadUtilities::GetBlockCenter(block.reference, centre);
            if (FAILED(addPartReference(block.definition, centre, partReference)))
                return E_FAIL;
        }

        if (PluginConfiguration::DoDimensions(options) &&
            FAILED(Converter::ConvertDimensions2d(figure.getDims(), block.definition, entities)))
            return E_FAIL;
        // Only now does the block get its rotation. For a placement turned by 1.57, the reference
        // stood at 0 until here and is replaced by one at 1.57 with the same position and scale.
        if (FAILED(reinsertBlock(pParent, block.name, placement, block.reference)))
            return E_FAIL;
        return partReference ? queueBomRow(block.definition, block.reference, partReference, options, "BOMNORMALATTR")
                             : S_OK;
    });
}

HRESULT ManualStructure2dImportStrategy::ConvertDrawing(const m2dDrawingC& drawing, const IAcadBlockPtr& pParent,
                                                        const Placement& placement)
{
    return traced("ConvertDrawing(drawing, pParent, position, rotation, scale)", [&] {
        const mDocumentCreationOptionsC options = drawing.getCreationOptions();
        // Before the loop, so that the figures are converted with their centre lines already
        // merged.
        if (PluginConfiguration::DoAdjustCenterlines())
            drawing.mergeCenterLines();

        NewBlock block;
        // Nothing measures this block by its first reference, so that one may be rotated at once.
        if (FAILED(block.begin(document(), PluginConfiguration::GetFileName(options), pParent, placement)))
            return E_FAIL;

        // The figures are in the drawing's coordinates already.
        for (const m2dFigureC& figure : drawing.getDrawingItems()) {
            // The empty placement means the origin, rotation 0 and scale 1. A drawing with three
            // figures gives four blocks: its own, referenced in the parent, and one for each
            // figure, referenced inside it. The figures queue their own rows; the drawing itself
            // queues none.
            if (FAILED(ConvertFigure2d(figure, block.definition, {}, /*isRoot=*/false)))
                return E_FAIL;
        }

        EntityList entities;
        if (PluginConfiguration::DoDimensions(options) &&
            FAILED(Converter::ConvertDimensions2d(drawing.getDims(), block.definition, entities)))
            return E_FAIL;
        if (FAILED(Converter::ConvertDocumentAttributes2d(drawing, block.definition, /*visible=*/true, entities)))
            return E_FAIL;
        // The reference from begin was inserted before the attributes existed, so it is exchanged
        // for one that has them.
        return reinsertBlock(pParent, block.name, placement, block.reference);
    });
}

} // namespace ovarin
