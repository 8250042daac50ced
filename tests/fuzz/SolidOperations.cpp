#include "libs/model3d/documents/m3dAsmC.h"
#include "libs/model3d/documents/m3dPartC.h"
#include "libs/model3d/features/Bodies.h"
#include "libs/model3d/meshes/mMeshDocC.h"
#include "libs/model3d/patterns/m3dFeatPatternC.h"
#include "tests/fuzz/Operations.h"

#include <array>

namespace ovarin::test {
namespace {

struct Arguments {
    /// Serves as a motion and as a view.
    Matrix4x4 matrix;
    double factor;
    Embedded embedded;
    AxisFilter filter;
};

/// A shift, a mirror, a quarter turn and an oblique turn.
const std::array<Arguments, kOperationVariants> kArguments{{
    {Matrix4x4::translation({1, 2, 3}), 25.4, Embedded::include, AxisFilter::inView},
    {{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}}, -2, Embedded::include, AxisFilter::all},
    {{{1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1}}, 1, Embedded::include, AxisFilter::inView},
    {{{0.6, 0, 0.8, 0, 0, 1, 0, 0, -0.8, 0, 0.6, 0, 5, 5, 5, 1}}, 0, Embedded::skip, AxisFilter::inView},
}};

void look(const m3dDocumentC& document, const Arguments& arguments)
{
    m3dFeatureAxisListT axes;
    document.getFeatureAxes(arguments.matrix, axes, arguments.filter);
    document.getViewCosmeticSketches(arguments.matrix, metaObjectC::createRoot(u"SKETCHES"));
    for (const metaTreePtrT node : document.getAllDocuments()) {
        m3dDocumentC(node).getAttributes();
        m3dDocumentC(node).getPreferences();
    }
}

void move(const m3dDocumentC& document, const Arguments& arguments)
{
    document.transform(arguments.matrix);
    document.scale(arguments.factor);
    document.setUnitBase(arguments.factor, arguments.embedded);
}

void rewrite(const m3dDocumentC& document, const Arguments& arguments)
{
    document.normalizeBodyFeatures(arguments.embedded);
    document.expandPatterns(arguments.embedded);
    document.normalizeSweeps(arguments.embedded);
}

void editFeature(m3dFeatGenC feature)
{
    m3dFeatureAxisListT axes;
    feature.collectAxes(axes);
    feature.findPatternOf().getBaseSketch();
    feature.getOwnerList().renameFeature(feature.getName(), feature.getName() + "'");
    if (feature.getBodyKind() != BodyKind::none)
        feature.as<m3dFeatBodyC>().normalize();
    feature.expand();
}

/// Goes by position, since an expansion may release any other item, and only through the first few, since each of
/// these operations walks the whole list.
void editOneByOne(const m3dDocumentC& document, const Arguments& /*arguments*/)
{
    constexpr std::int32_t kMostFeatures = 12;
    for (const metaTreePtrT node : document.getPartDocuments()) {
        const m3dPartItemsC items = m3dPartC(node).getItems();
        for (std::int32_t i = std::min(items.count(), kMostFeatures); i-- > 0;)
            editFeature(items.getFeatureAt(i));
    }
    expandPatternsOfDocument(document);
}

} // namespace

void operateOnSolid(const metaObjectC& root, std::size_t variant)
{
    const Arguments& arguments = kArguments.at(variant);

    // Each goes first in one variant: a rewrite leaves the others little to do.
    constexpr std::array kSteps{look, editOneByOne, move, rewrite};
    for (std::size_t i = 0; i < kSteps.size(); ++i)
        kSteps[(variant + i) % kSteps.size()](root.as<m3dDocumentC>(), arguments);

    root.as<mMeshDocC>().transform(arguments.matrix);
    root.as<mMeshDocC>().setUnitBase(arguments.factor, true);
}

} // namespace ovarin::test
