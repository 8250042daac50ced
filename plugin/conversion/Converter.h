#pragma once

#include "libs/host/Application.h"
#include "libs/model/drawing/m2dDrawingC.h"
#include "libs/model/drawing/m2dTextC.h"
#include "libs/model/shell/ShellDocument.h"
#include "plugin/support/KeyValuePairS.h"

namespace ovarin {

/// Host entities in the order in which they were made.
using EntityList = pageMemC<IAcadEntityPtr>;

/// Turns the parts of a 2D document into entities of a host block, in the plane z = 0.
///
/// A builder of one entity gives the host's code when the host refuses it, and then leaves `pOutResult` empty; it
/// chooses no layer. A builder of many appends them to `outResults` and stops at the first failure; what it has made
/// until then stays. It takes its layers from the `LayerManager`, which must be initialised for the drawing.
/// A property that the host refuses is raised as a `ComError`.
class Converter {
public:
    Converter() = delete;

    // Units. `targetMeasurement` is 0 for an imperial drawing. `unitInCfg` is 0 for millimetres, 1 for centimetres,
    // 2 for metres, 3 for inches and -1 for millimetres or inches as the drawing has it.

    /// The size of one drawing unit in millimetres. For any other code it is `designUnitBase / unitBase`, or 1 when
    /// either is about 0 or they are about equal.
    static double GetUnitFactor(double unitBase, double designUnitBase, int targetMeasurement, int unitInCfg);

    /// Rescales the document, in place, to that unit. Always S_OK.
    static HRESULT ConvertUnits(const m2dDocumentC& document, int targetMeasurement, int unitInCfg);

    // Shapes.

    /// The figure's items and hatches. Items that the host has no entity for are first replaced, in the figure, by
    /// lines, arcs and circles. Any failure gives E_FAIL.
    static HRESULT ConvertFigure2d(const m2dFigureC& figure, const IAcadBlockPtr& pBlock, EntityList& outResults);

    /// Items of other kinds are skipped. Those before the first shape attribute lie on the fallback layer.
    static HRESULT ConvertShapes2d(const m2dFigurItemsC& items, const IAcadBlockPtr& pBlock, EntityList& outResults);

    static HRESULT ConvertLine2d(const m2dLineC& line, const IAcadBlockPtr& pParent, IAcadEntityPtr& pOutResult);
    static HRESULT ConvertCircle2d(const m2dCircleC& circle, const IAcadBlockPtr& pParent, IAcadEntityPtr& pOutResult);
    static HRESULT ConvertArc2d(const m2dArcC& arc, const IAcadBlockPtr& pParent, IAcadEntityPtr& pOutResult);
    static HRESULT ConvertEllipse2d(const m2dEllipseC& ellipse, const IAcadBlockPtr& pParent,
                                    IAcadEntityPtr& pOutResult);
    /// A polyline with straight segments through the curve's points; nothing, and S_FALSE, when it has none.
    static HRESULT ConvertIntCrv2d(const m2dIntCrvC& curve, const IAcadBlockPtr& pParent, IAcadEntityPtr& pOutResult);
    static HRESULT ConvertText2d(const m2dTextC& text, const IAcadBlockPtr& pParent, IAcadEntityPtr& pOutResult);

    // Hatches become plain lines, and connection points become points.

    static HRESULT ConvertHatches2d(const m2dHatchesC& hatches, const IAcadBlockPtr& pBlock, EntityList& outResults);
    static HRESULT ConvertHatch2d(const m2dHatchC& hatch, const IAcadBlockPtr& pBlock, EntityList& outResults);
    /// These two give E_FAIL for any failure.
    static HRESULT ConvertConnectionPoints2d(const m2dConnectionsC& points, const IAcadBlockPtr& pBlock,
                                             EntityList& outResults);
    static HRESULT ConvertConnectionPoint2d(const m2dConnPointC& point, const IAcadBlockPtr& pBlock,
                                            IAcadEntityPtr& pOutResult);

    // Dimensions. The host measures and labels them; their lines and texts follow the layer. Data that allow no
    // dimension, such as too few references or no positive radius, give E_FAIL.

    /// Dimensions of other kinds are skipped.
    static HRESULT ConvertDimensions2d(const m2dDimsC& dims, const IAcadBlockPtr& pBlock, EntityList& outResults);
    static HRESULT ConvertOrthogonalDimension2d(const m2dDimOrthoC& dim, const IAcadBlockPtr& pBlock,
                                                IAcadEntityPtr& pOutResult);
    static HRESULT ConvertDistanceDimension2d(const m2dDimDistC& dim, const IAcadBlockPtr& pBlock,
                                              IAcadEntityPtr& pOutResult);
    static HRESULT ConvertDiameterDimension2d(const m2dDimDiameterC& dim, const IAcadBlockPtr& pBlock,
                                              IAcadEntityPtr& pOutResult);
    static HRESULT ConvertRadialDimension2d(const m2dDimRadialC& dim, const IAcadBlockPtr& pBlock,
                                            IAcadEntityPtr& pOutResult);
    static HRESULT ConvertAngularDimension2d(const m2dDimAngleC& dim, const IAcadBlockPtr& pBlock,
                                             IAcadEntityPtr& pOutResult);

    // Attribute definitions. Every failure gives E_FAIL.

    /// Adds a definition at (x, y) and moves `y` down to the next free line. When the block already has one with the
    /// tag `key`, in any letter case, that gets the value and the layer, and `y` stays.
    static HRESULT ConvertAttribute(const mzComStringC& key, const mzComStringC& value, const IAcadBlockPtr& pBlock,
                                    double x, double& y, double height, const mzComStringC& layer, bool visible,
                                    IAcadEntityPtr& pOutResult);

    static HRESULT ConvertAttributes(const KeyValueList& attributes, const IAcadBlockPtr& pBlock, double insertX,
                                     double& insertY, double insertHeight, const mzComStringC& layer, bool visible,
                                     EntityList& outResults);

    /// One below the other: the display attribute, which alone can be `visible`, the part identifier and the default
    /// attributes. An identifier of 255 characters or more is cut into pieces.
    static HRESULT ConvertDocumentAttributes2d(const m2dDocumentC& doc, const IAcadBlockPtr& pBlock, bool visible,
                                               EntityList& outResults);

    /// The same for a native part, into the block of an unrotated reference. The identifier stays whole.
    static HRESULT ConvertAttributes(const pShellDocCheckoutC& doc, const IAcadBlockReferencePtr& pBlockReference,
                                     EntityList& outResults);
};

} // namespace ovarin
