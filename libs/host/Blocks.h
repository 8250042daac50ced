#pragma once

#include "libs/host/Entities.h"

#include <span>

namespace ovarin {

/// A block definition, or model space. Angles are in radians, counter-clockwise from the x axis.
class IAcadBlockPtr : public HostCollection<IAcadBlockPtr, IAcadEntityPtr, IAcadObjectPtr> {
public:
    mzComStringC GetName() const { return get<mzComStringC>(u"Name"); }
    HRESULT get_Name(mzComStringC& name) const { return tryGet(u"Name", name); }

    HRESULT AddPoint(const Point3d& point, IAcadEntityPtr& result) const
    {
        return add<IAcadPointPtr>(result, u"AddPoint", point);
    }

    HRESULT AddLine(const Point3d& start, const Point3d& end, IAcadEntityPtr& result) const
    {
        return add<IAcadLinePtr>(result, u"AddLine", start, end);
    }

    HRESULT AddCircle(const Point3d& centre, double radius, IAcadEntityPtr& result) const
    {
        return add<IAcadCirclePtr>(result, u"AddCircle", centre, radius);
    }

    HRESULT AddArc(const Point3d& centre, double radius, double startAngle, double endAngle,
                   IAcadEntityPtr& result) const
    {
        return add<IAcadArcPtr>(result, u"AddArc", centre, radius, startAngle, endAngle);
    }

    /// `majorAxis` is relative to the centre; `ratio` is the minor radius over the major one, at most 1.
    HRESULT AddEllipse(const Point3d& centre, const Point3d& majorAxis, double ratio, IAcadEntityPtr& result) const
    {
        return add<IAcadEllipsePtr>(result, u"AddEllipse", centre, majorAxis, ratio);
    }

    /// `vertices` are x0, y0, x1, y1 and so on.
    HRESULT AddLightWeightPolyline(std::span<const double> vertices, IAcadEntityPtr& result) const
    {
        return add<IAcadLWPolylinePtr>(result, u"AddLightWeightPolyline", Variant::arrayOf(vertices));
    }

    HRESULT AddText(const mzComStringC& text, const Point3d& point, double height, IAcadEntityPtr& result) const
    {
        return add<IAcadTextPtr>(result, u"AddText", text, point, height);
    }

    HRESULT AddAttribute(double height, acad::AcAttributeMode mode, const mzComStringC& prompt, const Point3d& point,
                         const mzComStringC& tag, const mzComStringC& value, IAcadAttributePtr& result) const
    {
        return tryCallFor(result, u"AddAttribute", height, mode, prompt, point, tag, value);
    }

    /// `name` is a block's, or the path of a drawing file that becomes the block named after the file.
    HRESULT InsertBlock(const Point3d& point, const mzComStringC& name, double xScale, double yScale, double zScale,
                        double rotation, const mzComStringC& password, IAcadBlockReferencePtr& result) const
    {
        return tryCallFor(result, u"InsertBlock", point, name, xScale, yScale, zScale, rotation, password);
    }

    HRESULT AddCustomObject(const mzComStringC& className, IDispatchPtr& result) const
    {
        return tryCallFor(result, u"AddCustomObject", className);
    }

    HRESULT AddDimAligned(const Point3d& first, const Point3d& second, const Point3d& textPoint,
                          IAcadDimensionPtr& result) const
    {
        return add<IAcadDimAlignedPtr>(result, u"AddDimAligned", first, second, textPoint);
    }

    HRESULT AddDimRotated(const Point3d& first, const Point3d& second, const Point3d& linePoint, double angle,
                          IAcadDimensionPtr& result) const
    {
        return add<IAcadDimRotatedPtr>(result, u"AddDimRotated", first, second, linePoint, angle);
    }

    HRESULT AddDimRadial(const Point3d& centre, const Point3d& chordPoint, double leaderLength,
                         IAcadDimensionPtr& result) const
    {
        return add<IAcadDimRadialPtr>(result, u"AddDimRadial", centre, chordPoint, leaderLength);
    }

    HRESULT AddDimDiametric(const Point3d& chordPoint, const Point3d& farChordPoint, double leaderLength,
                            IAcadDimensionPtr& result) const
    {
        return add<IAcadDimDiametricPtr>(result, u"AddDimDiametric", chordPoint, farChordPoint, leaderLength);
    }

    HRESULT AddDimAngular(const Point3d& vertex, const Point3d& first, const Point3d& second, const Point3d& textPoint,
                          IAcadDimensionPtr& result) const
    {
        return add<IAcadDimAngularPtr>(result, u"AddDimAngular", vertex, first, second, textPoint);
    }

private:
    /// Hands a new object out under a more general interface, together with the identifiers of its class.
    template <class Created, class Result, class... Arguments>
    HRESULT add(Result& result, MemberName member, const Arguments&... arguments) const
    {
        Created created;
        const HRESULT code = tryCallFor(created, member, arguments...);
        result = std::move(created);
        return code;
    }
};

class IAcadBlocksPtr : public HostCollection<IAcadBlocksPtr, IAcadBlockPtr> {
public:
    /// Whether the host hands out a block of that name, in whatever letter case.
    bool has(const mzComStringC& name) const { return SUCCEEDED(tryCall(u"Item", name)); }

    /// A name that is in use, in whatever letter case, gives the existing block.
    HRESULT Add(const Point3d& basePoint, const mzComStringC& name, IAcadBlockPtr& result) const
    {
        return tryCallFor(result, u"Add", basePoint, name);
    }
};

} // namespace ovarin
