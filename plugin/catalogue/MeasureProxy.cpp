#include "plugin/catalogue/MeasureProxy.h"

#include "libs/TRovCadComm/Dialogs.h"
#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/support/IAutoCadPlugin.h"
#include "plugin/support/TranslateText.h"

#include <limits>

namespace ovarin {
namespace {

using TRovCadComm::translateResourceText;

// Keys of the catalogue's resource texts.
constexpr const char* kPointsNoun = "Msg_PartConn_003";
constexpr const char* kAskForOneDistance = "Msg_PartConn_004";
constexpr const char* kAskForFixedNumber = "Msg_PartConn_005";
constexpr const char* kAskForRange = "Msg_PartConn_006";
constexpr const char* kTooFewPoints = "Msg_PartConn_007";

constinit mzComObjPtrT<MeasureProxy> theProxy;

std::int32_t pointsFor(std::int32_t distances)
{
    return distances == std::numeric_limits<std::int32_t>::max() ? distances : distances + 1;
}

mzComStringC instruction(std::int32_t minPoints, std::int32_t maxPoints)
{
    const bool isRange = minPoints != maxPoints;
    const bool isOneDistance = !isRange && minPoints == pointsFor(1);
    const mzComStringC text = translateResourceText(isRange         ? kAskForRange
                                                    : isOneDistance ? kAskForOneDistance
                                                                    : kAskForFixedNumber);
    const mzComStringC noun = translateResourceText(kPointsNoun);

    if (isRange)
        return text.arg(minPoints).arg(maxPoints).arg(noun).arg(minPoints - 1).arg(maxPoints - 1);
    return isOneDistance ? text.arg(noun) : text.arg(minPoints).arg(noun).arg(minPoints - 1);
}

} // namespace

mzComObjPtrT<MeasureProxy> MeasureProxy::InitInstance(IAutoCadPlugin* plugin)
{
    return traced("InitInstance(plugin)", [&] {
        if (!theProxy)
            theProxy = makeComObject<MeasureProxy>();
        theProxy->SetPlugin(plugin);
        return theProxy;
    });
}

mzComObjPtrT<MeasureProxy> MeasureProxy::Instance()
{
    return traced("Instance()", [] { return theProxy; });
}

void MeasureProxy::Teardown()
{
    traced("Teardown()", [] {
        if (theProxy)
            theProxy->SetPlugin(nullptr);
        theProxy.detach();
    });
}

MeasureProxy::MeasureProxy()
{
    traceLine("MeasureProxy::ctor");
}

mzStatus MeasureProxy::SetPlugin(IAutoCadPlugin* plugin)
{
    return traced("SetPlugin(plugin)", [&] {
        plugin_ = plugin;
        return kStatusOk;
    });
}

mzStatus MeasureProxy::measureDistanceChainStart(const mzComStringC&, int minDist, int maxDist, int)
{
    return traced("measureDistanceChainStart(topic, minDist, maxDist, filter)", [&] {
        const auto running = keepRunning(plugin_);
        points_.clear();
        aborted_ = false;
        minPoints_ = pointsFor(minDist);
        maxPoints_ = pointsFor(maxDist);

        DisplayPartConnectionPrompt();
        while (points_.count() < maxPoints_ && !aborted_) {
            if (!pickPoint())
                break;
        }
        if (aborted_)
            return kStatusOk;

        if (SUCCEEDED(VerifySelectionBounds()))
            DisplayPartConnectionSuccessPrompt();
        else
            DisplayPartConnectionToLessSelectionsPrompt();
        return kStatusOk;
    });
}

mzStatus MeasureProxy::measureEnd(mzComVariantC& data)
{
    return traced("measureEnd(data)", [&] {
        aborted_ = false;
        endOpenPick();
        if (FAILED(VerifySelectionBounds())) {
            points_.clear();
            DisplayPartConnectionToLessSelectionsPrompt();
            return kStatusOk;
        }
        mzComVariantArrayC distances;
        EvaluateSelections(distances);
        data = distances;
        return kStatusOk;
    });
}

mzStatus MeasureProxy::measureAbort()
{
    return traced("measureAbort()", [this] {
        aborted_ = true;
        points_.clear();
        endOpenPick();
        return kStatusOk;
    });
}

HRESULT MeasureProxy::VerifySelectionBounds() const
{
    return traced("VerifySelectionBounds()",
                  [this] { return points_.count() >= minPoints_ && points_.count() <= maxPoints_ ? S_OK : E_FAIL; });
}

HRESULT MeasureProxy::EvaluateSelections(mzComVariantArrayC& results) const
{
    return traced("EvaluateSelections(results)", [&] {
        for (std::size_t i = 1; i < points_.size(); ++i)
            results.append(length(points_[i] - points_[i - 1]));
        return S_OK;
    });
}

HRESULT MeasureProxy::DisplayPartConnectionPrompt() const
{
    return traced("DisplayPartConnectionPrompt()", [this] {
        return SUCCEEDED(tell(TranslateText(instruction(minPoints_, maxPoints_)))) ? S_OK : E_FAIL;
    });
}

HRESULT MeasureProxy::DisplayPartConnectionSuccessPrompt() const
{
    return traced("DisplayPartConnectionSuccessPrompt()", [this] {
        tell(TranslateText(
            u"Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken"));
        return S_OK;
    });
}

HRESULT MeasureProxy::DisplayPartConnectionToLessSelectionsPrompt() const
{
    return traced("DisplayPartConnectionToLessSelectionsPrompt()", [this] {
        tell(translateResourceText(kTooFewPoints));
        return S_OK;
    });
}

bool MeasureProxy::pickPoint()
{
    vectorC3d point;
    if (!plugin_ || FAILED(plugin_->SelectPoint3D(TranslateText("Punkt selektieren"), point.x, point.y, point.z)))
        return false;
    // The host handles the escape of an abort in its own time, so a click can still come first.
    if (!aborted_)
        points_.append(point);
    return true;
}

void MeasureProxy::endOpenPick() const
{
    if (plugin_)
        plugin_->AbortCommand();
}

HRESULT MeasureProxy::tell(const mzComStringC& message) const
{
    return plugin_ ? plugin_->DisplayCommandWindowMessage(message) : E_FAIL;
}

} // namespace ovarin
