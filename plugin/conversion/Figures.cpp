// The converter's walks over a figure: its items, its hatches and its connection points.

#include "plugin/conversion/Converter.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/conversion/DrawingPlane.h"
#include "plugin/conversion/LayerManager.h"

namespace ovarin {
namespace {

/// The items that `ConvertShapes2d` knows.
pageMemC<mzComStringC> knownItemKeys()
{
    return {"SHAPEATTR", "LINE", "CIRCLE", "ARC", "ELLIPSE", "ICRV2D", "TEXT"};
}

/// S_FALSE, and no entity, for an item of another kind.
HRESULT convertItem(metaTreePtrT item, const IAcadBlockPtr& block, IAcadEntityPtr& entity)
{
    if (item.isKind(m2dLineC::classKey()))
        return Converter::ConvertLine2d(m2dLineC(item), block, entity);
    if (item.isKind(m2dCircleC::classKey()))
        return Converter::ConvertCircle2d(m2dCircleC(item), block, entity);
    if (item.isKind(m2dArcC::classKey()))
        return Converter::ConvertArc2d(m2dArcC(item), block, entity);
    if (item.isKind(m2dEllipseC::classKey()))
        return Converter::ConvertEllipse2d(m2dEllipseC(item), block, entity);
    if (item.isKind(m2dIntCrvC::classKey()))
        return Converter::ConvertIntCrv2d(m2dIntCrvC(item), block, entity);
    if (item.isKind(m2dTextC::classKey()))
        return Converter::ConvertText2d(m2dTextC(item), block, entity);
    return S_FALSE;
}

/// An entity takes its looks from its layer. An override shares the layer of its category, so what sets it apart
/// has to go on the entity itself.
void apply(const LayerConfiguration& configuration, const IAcadEntityPtr& entity)
{
    entity.PutLayer(configuration.layer);
    if (!configuration.base)
        return;

    const LayerConfiguration& category = *configuration.base;
    if (configuration.lineColor != category.lineColor)
        entity.PutColor(configuration.lineColor);
    if (configuration.lineWeight != category.lineWeight)
        entity.PutLineweight(configuration.lineWeight);
    if (configuration.lineType != category.lineType)
        entity.PutLinetype(configuration.lineType);
    if (configuration.visible != category.visible)
        entity.PutVisible(configuration.visible);
}

} // namespace

HRESULT Converter::ConvertFigure2d(const m2dFigureC& figure, const IAcadBlockPtr& pBlock, EntityList& outResults)
{
    return traced("ConvertFigure2d(figure, pBlock, outResults)", [&] {
        figure.approximateShapes(ApproximationMode::allButListed, knownItemKeys());
        if (FAILED(ConvertShapes2d(figure.getFigurItems(), pBlock, outResults)))
            return E_FAIL;
        return FAILED(ConvertHatches2d(figure.getHatches(), pBlock, outResults)) ? E_FAIL : S_OK;
    });
}

HRESULT Converter::ConvertShapes2d(const m2dFigurItemsC& items, const IAcadBlockPtr& pBlock, EntityList& outResults)
{
    LayerConfiguration unspecified;
    unspecified.layer = LayerManager::kFallbackLayer;
    const LayerConfiguration* current = &unspecified;

    for (const metaTreePtrT item : items.children()) {
        if (m2dShapeAttrC::isShapeAttr(item)) {
            const m2dShapeAttrC style(item);
            if (FAILED(layerManager().GetLayerConfiguration(style.getShapeType(), style.getShapeWidth(),
                                                            style.getCosmetic(), /*create=*/true, current)))
                return E_FAIL;
            continue;
        }

        IAcadEntityPtr entity;
        if (const HRESULT result = convertItem(item, pBlock, entity); FAILED(result))
            return result;
        if (entity)
            apply(*current, outResults.append(std::move(entity)));
    }
    return S_OK;
}

HRESULT Converter::ConvertHatches2d(const m2dHatchesC& hatches, const IAcadBlockPtr& pBlock, EntityList& outResults)
{
    return traced("ConvertHatches2d(hatches, pBlock, outResults)", [&] {
        for (const m2dHatchC& hatch : hatches) {
            if (const HRESULT result = ConvertHatch2d(hatch, pBlock, outResults); FAILED(result))
                return result;
        }
        return S_OK;
    });
}

HRESULT Converter::ConvertHatch2d(const m2dHatchC& hatch, const IAcadBlockPtr& pBlock, EntityList& outResults)
{
    return traced("ConvertHatch2d(hatch, pBlock, outResults)", [&] {
        const mzComStringC layer = ensureLayer(FixedLayer::hatch);
        for (const m2dLineC& line : hatch.getHatchLines()) {
            IAcadEntityPtr entity;
            if (const HRESULT result = ConvertLine2d(line, pBlock, entity); FAILED(result))
                return result;
            outResults.append(std::move(entity)).PutLayer(layer);
        }
        return S_OK;
    });
}

HRESULT Converter::ConvertConnectionPoints2d(const m2dConnectionsC& points, const IAcadBlockPtr& pBlock,
                                             EntityList& outResults)
{
    return traced("ConvertConnectionPoints2d(points, pBlock, outResults)", [&] {
        const mzComStringC layer = ensureLayer(FixedLayer::connectionPoints);
        for (const m2dConnPointC& point : points) {
            IAcadEntityPtr entity;
            if (FAILED(ConvertConnectionPoint2d(point, pBlock, entity)))
                return E_FAIL;
            outResults.append(std::move(entity)).PutLayer(layer);
        }
        return S_OK;
    });
}

HRESULT Converter::ConvertConnectionPoint2d(const m2dConnPointC& point, const IAcadBlockPtr& pBlock,
                                            IAcadEntityPtr& pOutResult)
{
    return traced("ConvertConnectionPoint2d(point, pBlock, pOutResult)", [&] {
        const vectorC3d position = point.getPoint3d();
        return FAILED(pBlock.AddPoint(onPlane({position.x, position.y}), pOutResult)) ? E_FAIL : S_OK;
    });
}

} // namespace ovarin
