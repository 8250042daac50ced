#pragma once

#include "libs/TRovCadXchg/cadMeasureProxyC.h"
#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "libs/model/lists/pageMemC.h"
#include "libs/model/math/vectorC3d.h"
#include "libs/platform/ole.h"

namespace ovarin {

class IAutoCadPlugin;

/// Lets the user pick a chain of points in the drawing, and gives the catalogue the distances between them.
/// The catalogue may keep it beyond `Teardown`; it then picks nothing and says nothing.
class MeasureProxy final : public TRovCadXchg::cadMeasureProxyC {
public:
    /// Makes the one proxy unless it exists, and attaches it to `plugin`.
    static mzComObjPtrT<MeasureProxy> InitInstance(IAutoCadPlugin* plugin);
    /// Empty before `InitInstance` and after `Teardown`.
    static mzComObjPtrT<MeasureProxy> Instance();
    static void Teardown();

    MeasureProxy();

    mzStatus SetPlugin(IAutoCadPlugin* plugin);

    /// Picks points until there are `maxDist` distances or a pick ends without a point. The catalogue ends the open
    /// pick by calling one of the next two meanwhile.
    mzStatus measureDistanceChainStart(const mzComStringC& topic, int minDist, int maxDist, int filter) override;
    /// Stores the array of distances in `data`, or leaves it alone when there are too few.
    mzStatus measureEnd(mzComVariantC& data) override;
    mzStatus measureAbort() override;

private:
    HRESULT VerifySelectionBounds() const;
    HRESULT EvaluateSelections(mzComVariantArrayC& results) const;
    HRESULT DisplayPartConnectionPrompt() const;
    HRESULT DisplayPartConnectionSuccessPrompt() const;
    HRESULT DisplayPartConnectionToLessSelectionsPrompt() const;

    bool pickPoint();
    void endOpenPick() const;
    HRESULT tell(const mzComStringC& message) const;

    IAutoCadPlugin* plugin_ = nullptr;
    std::int32_t minPoints_ = 0;
    std::int32_t maxPoints_ = 0;
    pageMemC<vectorC3d> points_;
    bool aborted_ = false;
};

} // namespace ovarin
