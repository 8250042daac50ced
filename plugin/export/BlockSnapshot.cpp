#include "plugin/export/BlockSnapshot.h"

#include "libs/platform/Guard.h"
#include "plugin/support/AutoCadUtilities.h"

namespace ovarin {
namespace {

constexpr Point3d kOrigin;
constexpr std::uint32_t kWhite = 0xFFFFFF;

/// In world coordinates, as `Move` wants it. A reference without bounds has none, and could not be zoomed to either.
std::optional<Point3d> centreOf(const IAcadBlockReferencePtr& reference)
{
    Point3d lowest;
    Point3d highest;
    if (FAILED(reference.GetBoundingBox(lowest, highest)))
        return std::nullopt;
    return (lowest.to<vectorC3d>() + highest.to<vectorC3d>()) * 0.5;
}

bool zoomTo(const IAcadApplicationPtr& application, const IAcadBlockReferencePtr& reference)
{
    Point3d lowest;
    Point3d highest;
    return SUCCEEDED(reference.GetBoundingBox(lowest, highest)) && SUCCEEDED(application.ZoomWindow(lowest, highest));
}

} // namespace

HRESULT BlockSnapshot::write(const std::optional<Point3d>& basePoint) const
{
    const double rotation = reference.GetRotation();
    ScopeExit turnBack([&] { reference.PutRotation(rotation); });
    if (!basePoint)
        reference.PutRotation(0.0);

    const std::optional<Point3d> base = basePoint ? basePoint : centreOf(reference);
    if (!base || FAILED(reference.Move(*base, kOrigin)))
        return E_FAIL;
    ScopeExit moveBack([&] { reference.Move(kOrigin, *base); });

    if (!zoomTo(application, reference))
        return E_FAIL;
    ScopeExit zoomBack([&] { application.ZoomPrevious(); });

    if (FAILED(AutoCadUtilities::RegenerateDocument(document)) ||
        FAILED(AutoCadUtilities::CreateDWGFile(document, selection, drawingFile)) ||
        FAILED(AutoCadUtilities::CreateBitmapFile(document, selection, bitmapFile, kWhite)))
        return E_FAIL;

    // The guards cannot report a failure, so the way back is taken by hand. A step that fails gets a second try.
    if (FAILED(reference.Move(kOrigin, *base)))
        return E_FAIL;
    moveBack.dismiss();
    reference.PutRotation(rotation);
    turnBack.dismiss();
    if (FAILED(application.ZoomPrevious()))
        return E_FAIL;
    zoomBack.dismiss();
    return S_OK;
}

} // namespace ovarin
