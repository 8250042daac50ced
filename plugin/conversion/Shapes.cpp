// The converter's builders of single shapes and texts.

#include "plugin/conversion/Converter.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/model/geometry/Angles.h"
#include "libs/model/geometry/PlaneGeometry.h"
#include "plugin/conversion/DrawingPlane.h"

#include <vector>

namespace ovarin {
namespace {

constexpr double kRadiansPerDegree = toRadians(1.0);
constexpr double kCurveTolerance = 0.00001;

/// The anchor of a text is one of nine places, counted row by row from 1.
constexpr int kAnchorColumns = 3;

} // namespace

HRESULT Converter::ConvertLine2d(const m2dLineC& line, const IAcadBlockPtr& pParent, IAcadEntityPtr& pOutResult)
{
    return traced("ConvertLine2d(line, pParent, pOutResult)", [&] {
        return pParent.AddLine(onPlane(line.getStartPoint()), onPlane(line.getEndPoint()), pOutResult);
    });
}

HRESULT Converter::ConvertCircle2d(const m2dCircleC& circle, const IAcadBlockPtr& pParent, IAcadEntityPtr& pOutResult)
{
    return traced("ConvertCircle2d(circle, pParent, pOutResult)",
                  [&] { return pParent.AddCircle(onPlane(circle.getPoint()), circle.getRadius(), pOutResult); });
}

HRESULT Converter::ConvertArc2d(const m2dArcC& arc, const IAcadBlockPtr& pParent, IAcadEntityPtr& pOutResult)
{
    return traced("ConvertArc2d(arc, pParent, pOutResult)", [&] {
        // Three points on one line lie on no circle: the arc has flattened into its chord. The model's centre would
        // then be the origin, and the host would draw a circle round it.
        if (vectorC2d unused; !circleCenterFrom3Points(arc.getStartPoint(), arc.getEndPoint(), arc.getPoint3(), unused))
            return pParent.AddLine(onPlane(arc.getStartPoint()), onPlane(arc.getPoint3()), pOutResult);

        double start = 0.0;
        double end = 0.0;
        arc.getAngles(start, end);
        const vectorC2d centre = arc.getCenter();
        const double radius = length(arc.getStartPoint() - centre);
        return pParent.AddArc(onPlane(centre), radius, start * kRadiansPerDegree, end * kRadiansPerDegree, pOutResult);
    });
}

HRESULT Converter::ConvertEllipse2d(const m2dEllipseC& ellipse, const IAcadBlockPtr& pParent,
                                    IAcadEntityPtr& pOutResult)
{
    return traced("ConvertEllipse2d(ellipse, pParent, pOutResult)", [&] {
        vectorC2d first;
        vectorC2d second;
        ellipse.getAxes(first, second);
        const Point3d centre = onPlane(ellipse.getPoint());
        const double firstOverSecond = ellipse.getRadiusRatio();

        // The host wants the longer axis, which either of the two may be.
        if (firstOverSecond < 1.0)
            return pParent.AddEllipse(centre, onPlane(second), firstOverSecond, pOutResult);
        return pParent.AddEllipse(centre, onPlane(first), 1.0 / firstOverSecond, pOutResult);
    });
}

HRESULT Converter::ConvertIntCrv2d(const m2dIntCrvC& curve, const IAcadBlockPtr& pParent, IAcadEntityPtr& pOutResult)
{
    return traced("ConvertIntCrv2d(curve, pParent, pOutResult)", [&] {
        pOutResult.reset();
        pageMemC<vectorC2d> points;
        if (curve.getPoints(points, kCurveTolerance) == 0)
            return S_FALSE;

        std::vector<double> vertices;
        vertices.reserve(2 * points.size());
        for (const vectorC2d point : points)
            vertices.insert(vertices.end(), {point.x, point.y});
        return pParent.AddLightWeightPolyline(vertices, pOutResult);
    });
}

HRESULT Converter::ConvertText2d(const m2dTextC& text, const IAcadBlockPtr& pParent, IAcadEntityPtr& pOutResult)
{
    return traced("ConvertText2d(text, pParent, pOutResult)", [&] {
        mzComStringC content = text.getText();
        content.replace("\n", "\\P");

        // The vertical shift goes by the width too, not by the height.
        const double half = text.getTextBW() / 2.0;
        const auto column = static_cast<double>((std::int64_t{text.getTextRelPos()} - 1) % kAnchorColumns);
        const double row = text.getTextAlign() - 1.0;
        const vectorC2d position = text.getPoint() + vectorC2d{-column, row} * half;
        return pParent.AddText(content, onPlane(position), text.getTextBH(), pOutResult);
    });
}

} // namespace ovarin
