#pragma once

#include "libs/model/math/vectorC2d.h"
#include "libs/platform/ole.h"
#include "plugin/support/KeyValuePairS.h"

namespace ovarin {
class m2dDocumentC;
class mDocumentCreationOptionsC;
} // namespace ovarin

/// What the imports ask of a delivered document, and the plane geometry of its dimensions.
namespace ovarin::TRovUtilities {

/// Replaces `result` by the attributes that the options hold under `key`, such as "DEFAULTATTR". An unknown key gives
/// none. Always S_OK.
HRESULT ReadAttributes(const mDocumentCreationOptionsC& options, const mzComStringC& key, KeyValueList& result);

/// A point of the document's bounds; see `attributeLocation`. Without shapes it is (0, 0). Always S_OK.
HRESULT RetrieveAttributeLocation(const m2dDocumentC& doc, int locationIndex, double& outAttributeX,
                                  double& outAttributeY);

/// Whether a figure, or the first figure of a drawing, has a silhouette with a contour.
bool IsCutoutDocument(const m2dDocumentC& doc);

/// The point at `distance` from `from` in the direction of `towards`; along the x axis when the two coincide.
/// Returns `distance`. When that is not positive, `out` stays as it is.
double PointAtDistance(vectorC2d from, double distance, vectorC2d towards, vectorC2d& out);

/// The points at `distance` from `centre` in the direction of the angle and against it.
/// Returns `distance`. When that is not positive, both points stay as they are.
double PointsAtAngle(vectorC2d centre, double distance, double angleDegrees, vectorC2d& outPlus, vectorC2d& outMinus);

/// Whichever of `a` and `b` lies farther from `reference`; `b` on a tie.
vectorC2d FartherPoint(vectorC2d reference, vectorC2d a, vectorC2d b);

} // namespace ovarin::TRovUtilities
