// The converter's builders of dimensions.

#include "plugin/conversion/Converter.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/model/geometry/PlaneGeometry.h"
#include "plugin/conversion/DrawingPlane.h"
#include "plugin/conversion/LayerManager.h"
#include "plugin/support/TRovUtilities.h"

#include <numbers>
#include <optional>
#include <vector>

namespace ovarin {
namespace {

// The host's linetype name for an entity that takes the linetype of its layer.
constexpr const char* kByLayer = "BYLAYER";
constexpr double kQuarterTurn = std::numbers::pi / 2.0;

// Tells `finish` whether to set the properties of the two extension lines. The diameter and radius
// builders pass `none`, and those properties are then left alone.
enum class ExtensionLines { none, two };

struct Circle {
    vectorC2d centre;
    double radius = 0.0;
};

// Keeps the order of the reference nodes. The builders pick points by index, so that order decides
// which point plays which role.
std::vector<vectorC2d> referencePoints(const m2dDimBaseC& dim)
{
    std::vector<vectorC2d> points;
    for (const m2dDimRefC& reference : dim.getDimRefs())
        points.push_back(reference.getPoint());
    return points;
}

/// The circle that the first reference describes; none without a positive radius.
std::optional<Circle> referenceCircle(const m2dDimBaseC& dim)
{
    const auto reference = dim.getDimRefs().existingChild<m2dDimRefC>();
    if (reference.hasDimRad() && reference.getDimRad() > 0.0)
        return Circle{reference.getPoint(), reference.getDimRad()};
    return std::nullopt;
}

// Rejects data that allow no dimension before the host is called. It clears the result, so no
// earlier entity is left in it, and returns the code so that a builder can leave in one statement.
HRESULT refuse(IAcadEntityPtr& result)
{
    result.reset();
    return E_FAIL;
}

/// The last step of every builder: a dimension that the host has `added` is made to follow its layer and handed out.
HRESULT finish(HRESULT added, const IAcadDimensionPtr& dimension, ExtensionLines lines, IAcadEntityPtr& result,
               std::optional<double> textRotation = std::nullopt)
{
    // Cleared ahead of the check, so a dimension that the host refused hands out nothing and its
    // properties are not touched.
    result.reset();
    if (FAILED(added))
        return added;

    if (textRotation)
        dimension.PutTextRotation(*textRotation);
    dimension.PutDimensionLinetype(kByLayer);
    dimension.PutDimensionLineColor(acad::acByLayer);
    dimension.PutDimensionLineWeight(acad::acLnWtByLayer);
    if (lines == ExtensionLines::two) {
        dimension.PutExtLine1Linetype(kByLayer);
        dimension.PutExtLine2Linetype(kByLayer);
        dimension.PutExtensionLineColor(acad::acByLayer);
        dimension.PutExtensionLineWeight(acad::acLnWtByLayer);
    }
    dimension.PutTextColor(acad::acByLayer);
    // Handed out last: when a property above raises an error, `result` is still empty, although
    // the dimension already stands in the block.
    result = dimension;
    return S_OK;
}

/// S_FALSE, and no entity, for a dimension of another kind.
HRESULT convertDimension(metaTreePtrT dim, const IAcadBlockPtr& block, IAcadEntityPtr& entity)
{
    if (dim.isKind(m2dDimOrthoC::classKey()))
        return Converter::ConvertOrthogonalDimension2d(m2dDimOrthoC(dim), block, entity);
    if (dim.isKind(m2dDimDiameterC::classKey()))
        return Converter::ConvertDiameterDimension2d(m2dDimDiameterC(dim), block, entity);
    if (dim.isKind(m2dDimRadialC::classKey()))
        return Converter::ConvertRadialDimension2d(m2dDimRadialC(dim), block, entity);
    if (dim.isKind(m2dDimDistC::classKey()))
        return Converter::ConvertDistanceDimension2d(m2dDimDistC(dim), block, entity);
    if (dim.isKind(m2dDimAngleC::classKey()))
        return Converter::ConvertAngularDimension2d(m2dDimAngleC(dim), block, entity);
    // A success code, so the caller carries on with the next dimension.
    return S_FALSE;
}

} // namespace

HRESULT Converter::ConvertDimensions2d(const m2dDimsC& dims, const IAcadBlockPtr& pBlock, EntityList& outResults)
{
    return traced("ConvertDimensions2d(dims, pBlock, outResults)", [&] {
        // The builders choose no layer, so it is fetched once here and put on each entity after it
        // has joined the list. It is requested even when there are no dimensions.
        const mzComStringC layer = ensureLayer(FixedLayer::dimensions);
        for (const metaTreePtrT dim : dims.children()) {
            IAcadEntityPtr entity;
            if (const HRESULT result = convertDimension(dim, pBlock, entity); FAILED(result))
                return result;
            if (entity)
                outResults.append(std::move(entity)).PutLayer(layer);
        }
        return S_OK;
    });
}

// Measures between the first two references and ignores further ones. The dimension's own point
// tells the host where the dimension line runs.
HRESULT Converter::ConvertOrthogonalDimension2d(const m2dDimOrthoC& dim, const IAcadBlockPtr& pBlock,
                                                IAcadEntityPtr& pOutResult)
{
    return traced("ConvertOrthogonalDimension2d(dim, pBlock, pOutResult)", [&] {
        const std::vector<vectorC2d> references = referencePoints(dim);
        if (references.size() < 2)
            return refuse(pOutResult);
        const Point3d from = onPlane(references[0]);
        const Point3d to = onPlane(references[1]);
        const Point3d place = onPlane(dim.getPoint());

        IAcadDimensionPtr dimension;
        // Stays a failure when the alignment matches none of the cases, so `finish` returns before
        // it uses the empty dimension.
        HRESULT added = E_FAIL;
        std::optional<double> textRotation;
        switch (dim.getAlign()) {
        case DimAlign::vertical:
            added = pBlock.AddDimRotated(from, to, place, kQuarterTurn, dimension);
            // Turns the text along with the upright dimension line. The horizontal case sets no
            // rotation and leaves the text as the host made it.
            textRotation = kQuarterTurn;
            break;
        case DimAlign::horizontal: added = pBlock.AddDimRotated(from, to, place, 0.0, dimension); break;
        case DimAlign::aligned:
            added = pBlock.AddDimAligned(from, to, place, dimension);
            // The text follows the direction from the first reference to the second: (0, 0) to
            // (10, 10) gives an eighth of a turn. Swapping the references turns the text by half a
            // turn.
            textRotation = std::atan2(to.y - from.y, to.x - from.x);
            break;
        }
        return finish(added, dimension, ExtensionLines::two, pOutResult, textRotation);
    });
}

// Measures how far the third reference lies from the line through the first two, as an aligned
// dimension from the foot of the perpendicular to the point. For a line from (0, 0) to (10, 0) and
// the point (4, 3), the foot is (4, 0) and the distance 3.
HRESULT Converter::ConvertDistanceDimension2d(const m2dDimDistC& dim, const IAcadBlockPtr& pBlock,
                                              IAcadEntityPtr& pOutResult)
{
    return traced("ConvertDistanceDimension2d(dim, pBlock, pOutResult)", [&] {
        const std::vector<vectorC2d> references = referencePoints(dim);
        // Coinciding line points have no direction to project onto. The count is tested first
        // because the direction test already reads two references.
        if (references.size() < 3 || !directionFromTo(references[0], references[1]))
            return refuse(pOutResult);
        const vectorC2d point = references[2];
        const vectorC2d foot = projectPointOnLine2d(point, references[0], references[1]);

        IAcadDimensionPtr dimension;
        const HRESULT added = pBlock.AddDimAligned(onPlane(foot), onPlane(point), onPlane(dim.getPoint()), dimension);
        return finish(added, dimension, ExtensionLines::two, pOutResult);
    });
}

HRESULT Converter::ConvertDiameterDimension2d(const m2dDimDiameterC& dim, const IAcadBlockPtr& pBlock,
                                              IAcadEntityPtr& pOutResult)
{
    return traced("ConvertDiameterDimension2d(dim, pBlock, pOutResult)", [&] {
        const std::optional<Circle> circle = referenceCircle(dim);
        if (!circle)
            return refuse(pOutResult);
        vectorC2d chord;
        vectorC2d farChord;
        // Yields the two opposite ends of the diameter at the given angle; the host measures
        // between them.
        TRovUtilities::PointsAtAngle(circle->centre, circle->radius, dim.getDiaAngle(), chord, farChord);

        IAcadDimensionPtr dimension;
        // The zero is the leader length.
        const HRESULT added = pBlock.AddDimDiametric(onPlane(chord), onPlane(farChord), 0.0, dimension);
        return finish(added, dimension, ExtensionLines::none, pOutResult);
    });
}

HRESULT Converter::ConvertRadialDimension2d(const m2dDimRadialC& dim, const IAcadBlockPtr& pBlock,
                                            IAcadEntityPtr& pOutResult)
{
    return traced("ConvertRadialDimension2d(dim, pBlock, pOutResult)", [&] {
        const std::optional<Circle> circle = referenceCircle(dim);
        if (!circle)
            return refuse(pOutResult);
        const vectorC2d text = dim.getPoint();
        vectorC2d chord;
        // The chord point lies on the circle, on the side of the text, and the leader spans the
        // rest. With the centre at (0, 0), a radius of 5 and the text at (8, 0), it is (5, 0) and
        // the leader is 3 long.
        TRovUtilities::PointAtDistance(circle->centre, circle->radius, text, chord);

        IAcadDimensionPtr dimension;
        const HRESULT added =
            pBlock.AddDimRadial(onPlane(circle->centre), onPlane(chord), length(text - chord), dimension);
        return finish(added, dimension, ExtensionLines::none, pOutResult);
    });
}

HRESULT Converter::ConvertAngularDimension2d(const m2dDimAngleC& dim, const IAcadBlockPtr& pBlock,
                                             IAcadEntityPtr& pOutResult)
{
    return traced("ConvertAngularDimension2d(dim, pBlock, pOutResult)", [&] {
        const std::vector<vectorC2d> references = referencePoints(dim);
        // Each leg takes two points, and unlike the other builders this one refuses surplus
        // references as well.
        if (references.size() != 4)
            return refuse(pOutResult);

        // Parallel legs leave the vertex at the origin.
        vectorC2d vertex;
        intersectLines2d(references[0], references[1], references[2], references[3], vertex);
        // The nearer point of a leg may coincide with the vertex and would then give no direction,
        // so the farther one marks the leg. Legs (0, 0) to (10, 0) and (0, 3) to (0, 8) meet at
        // (0, 0) and are marked by (10, 0) and (0, 8).
        const vectorC2d firstEnd = TRovUtilities::FartherPoint(vertex, references[0], references[1]);
        const vectorC2d secondEnd = TRovUtilities::FartherPoint(vertex, references[2], references[3]);

        IAcadDimensionPtr dimension;
        const HRESULT added = pBlock.AddDimAngular(onPlane(vertex), onPlane(firstEnd), onPlane(secondEnd),
                                                   onPlane(dim.getPoint()), dimension);
        return finish(added, dimension, ExtensionLines::two, pOutResult);
    });
}

} // namespace ovarin
