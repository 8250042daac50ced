/*
 * Helpers for neutral 2D documents: they list attributes, place an attribute's text, recognise
 * cut-outs and construct points in the plane. The document functions run their bodies inside a
 * trace wrapper. The point functions are plain arithmetic on their arguments and share no state.
 */
#include "plugin/support/TRovUtilities.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/model/drawing/Silhouette.h"
#include "libs/model/drawing/m2dDrawingC.h"
#include "libs/model/geometry/Angles.h"
#include "libs/model/options/mDocumentCreationOptionsC.h"
#include "plugin/support/AttributeLocation.h"

namespace ovarin::TRovUtilities {
namespace {

bool hasContour(const m2dFigureC& figure)
{
    return figure.child<m2dSilhouetteC>().findItems().count() > 0;
}

} // namespace

HRESULT ReadAttributes(const mDocumentCreationOptionsC& options, const mzComStringC& key, KeyValueList& result)
{
    return traced("ReadAttributes(options, key, result)", [&] {
        // Replaces what the caller's list held, so entries of an earlier key cannot mix with
        // these.
        result.clear();
        for (const mExtAttrBaseC& attribute : options.getAttrMap().find(key).getValueList())
            result.push_back({attribute.getName(), attribute.getValueText()});
        return S_OK;
    });
}

HRESULT RetrieveAttributeLocation(const m2dDocumentC& doc, int locationIndex, double& outAttributeX,
                                  double& outAttributeY)
{
    return traced("RetrieveAttributeLocation(doc, locationIndex, outAttributeX, outAttributeY)", [&] {
        vectorC2d lowerLeft;
        vectorC2d upperRight;
        const bool hasShapes = doc.getBoundingBox(lowerLeft, upperRight);
        // Without a bounding box the index is not used and the location is a default vector.
        const vectorC2d location = hasShapes ? attributeLocation(lowerLeft, upperRight, locationIndex) : vectorC2d{};
        outAttributeX = location.x;
        outAttributeY = location.y;
        return S_OK;
    });
}

bool IsCutoutDocument(const m2dDocumentC& doc)
{
    return traced("IsCutoutDocument(doc)", [&] {
        if (doc.isKind(m2dFigureC::classKey()))
            return hasContour(doc.as<m2dFigureC>());
        // Of a drawing, only the first item decides. The kind is tested before the cast, and a
        // document of any other kind is no cut-out.
        return doc.isKind(m2dDrawingC::classKey()) && hasContour(doc.as<m2dDrawingC>().getDrawingItems().getAt(0));
    });
}

// From (0, 0) towards (3, 4) at distance 10, the span is 5, the direction (0.6, 0.8) and the
// result (6, 8), so it may lie beyond the target. A distance of 0 or less leaves `out` alone; the
// returned distance lets the caller tell.
double PointAtDistance(vectorC2d from, double distance, vectorC2d towards, vectorC2d& out)
{
    if (distance > 0.0) {
        const double span = length(towards - from);
        // Coinciding points have no direction, and dividing by their span would divide by zero, so
        // the x axis is used.
        const vectorC2d direction = span > 0.0 ? (towards - from) / span : vectorC2d{1.0, 0.0};
        out = from + direction * distance;
    }
    return distance;
}

double PointsAtAngle(vectorC2d centre, double distance, double angleDegrees, vectorC2d& outPlus, vectorC2d& outMinus)
{
    if (distance > 0.0) {
        // The two results mirror each other about the centre: centre (1, 1) with offset (0, 2)
        // gives (1, 3) and (1, -1).
        const vectorC2d offset = directionAt(toRadians(angleDegrees)) * distance;
        outPlus = centre + offset;
        outMinus = centre - offset;
    }
    return distance;
}

vectorC2d FartherPoint(vectorC2d reference, vectorC2d a, vectorC2d b)
{
    // At equal distances `b` is returned.
    return length(a - reference) > length(b - reference) ? a : b;
}

} // namespace ovarin::TRovUtilities
