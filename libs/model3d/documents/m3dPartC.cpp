#include "libs/model3d/documents/m3dPartC.h"

#include "libs/model/core/NodeChain.h"
#include "libs/model3d/features/FeatureIndex.h"
#include "libs/model3d/patterns/m3dFeatPatternC.h"

namespace ovarin {

m3dCosSketchC m3dPartC::getCosmeticSketchOf(const m3dFeatGenC& feature) const
{
    if (!feature.isKind(m3dSketchC::classKey()))
        return {};
    return getCosmeticDraws().findByName(m3dCosSketchC::nameFor(feature.getName()));
}

std::int32_t m3dPartC::collectFeatureAxes(const m3dFeatureBaseCollectionC& features, m3dFeatureAxisListT& axes)
{
    const FeatureIndex siblings(features);
    for (const m3dFeatGenC& feature : features)
        feature.appendAxes(axes, siblings);
    return axes.count();
}

bool m3dPartC::scale(double factor) const
{
    scaleBody(factor);
    getToolDocuments().scale(factor);
    return true;
}

void m3dPartC::scaleBody(double factor) const
{
    if (factor == 1.0)
        return;
    getItems().scale(factor);
    existingChild<m3dConnectionsC>().scale(factor);
    existingChild<m3dCosmeticDrawsC>().scale(factor);
    existingChild<m3dAnnotationSetsC>().scale(factor);
    existingChild<m3dPartConstructionItemsC>().scale(factor);
    existingChild<m3dBoundingBoxC>().scale(factor);
}

bool m3dPartC::transform(const Matrix4x4& matrix) const
{
    getItems().transform(matrix);
    existingChild<m3dConnectionsC>().transform(matrix);
    existingChild<m3dCosmeticDrawsC>().transform(matrix);
    existingChild<m3dToolDocumentsC>().transform(matrix);
    existingChild<m3dAnnotationSetsC>().transform(matrix);
    existingChild<m3dBoundingBoxC>().transform(matrix);
    return true;
}

void m3dPartC::getViewCosmeticSketches(const Matrix4x4& view, const metaObjectC& output) const
{
    if (!getItems().hasChild(m3dFeatPatternC::classKey())) {
        appendCosmeticSketchesInView(view.normal(), output);
        return;
    }
    const m3dPartC expanded = copyOf(*this);
    expandPatternsOfDocument(expanded);
    expanded.appendCosmeticSketchesInView(view.normal(), output);
}

void m3dPartC::appendCosmeticSketchesInView(vectorC3d direction, const metaObjectC& output) const
{
    NodeChain copies;
    for (const m3dCosSketchC& sketch : getCosmeticDraws()) {
        if (const std::optional<Matrix4x4> frame = sketch.getFrameInView(direction)) {
            const m3dCosSketchRetC copy(sketch.clone());
            copies.add(copy.getHandle());
            copy.setMatrix(*frame);
            copy.setOwnerPartNr(getDocNr());
        }
    }
    copies.appendTo(output.getHandle());
}

void m3dPartC::getFeatureAxes(const Matrix4x4& view, m3dFeatureAxisListT& axes, AxisFilter filter) const
{
    m3dFeatureAxisListT found;
    collectFeatureAxes(getItems(), found);

    const auto docNr = static_cast<std::uint32_t>(getDocNr());
    for (m3dFeatureAxisS& axis : found) {
        axis.docNr = docNr;
        if (filter == AxisFilter::all || classifyFeatureAxis(axis, view.normal()))
            axes.append(axis);
    }
}

void m3dPartC::setUnitBase(double unitBase, Embedded embedded) const
{
    if (unitBase == 0.0)
        return;
    const m3dPartDocPrefsC preferences = getPartPrefs();
    const double present = preferences.getEffectiveUnitBase();
    if (present == unitBase)
        return;

    scaleBody(present / unitBase);
    preferences.setUnitBase(unitBase);
    if (embedded == Embedded::include)
        getToolDocuments().scale(present / unitBase);
}

void m3dPartC::expandPatterns(Embedded embedded) const
{
    getItems().expandPatterns();
    rewriteToolDocuments(&m3dDocumentC::expandPatterns, embedded);
}

void m3dPartC::normalizeBodyFeatures(Embedded embedded) const
{
    getItems().normalizeBodyFeatures();
    rewriteToolDocuments(&m3dDocumentC::normalizeBodyFeatures, embedded);
}

void m3dPartC::normalizeSweeps(Embedded embedded) const
{
    getItems().normalizeSweeps();
    rewriteToolDocuments(&m3dDocumentC::normalizeSweeps, embedded);
}

void m3dPartC::rewriteToolDocuments(Rewrite rewrite, Embedded embedded) const
{
    if (embedded == Embedded::skip)
        return;
    for (const m3dToolDocumentC& tool : getToolDocuments())
        (tool.getDocument().*rewrite)(embedded);
}

} // namespace ovarin
