#pragma once

#include "libs/TRovCore/loader/engine/mzIDispatchC.h"
#include "libs/TRovCore/loader/proxy/proxyObjectC.h"

namespace ovarin::TRovCadXchg {

/// Base of the object through which the catalogue has the user measure distances in the CAD system.
class cadMeasureProxyC : public proxyObjectC {
public:
    static const proxyClassDescS& staticDescription();
    const proxyClassDescS& classDescription() const override { return staticDescription(); }

    /// Measures between `minDist` and `maxDist` distances. A failure reaches the catalogue as an error.
    virtual mzStatus measureDistanceChainStart(const mzComStringC& topic, int minDist, int maxDist, int filter) = 0;
    /// The catalogue receives `data`, whatever the status.
    virtual mzStatus measureEnd(mzComVariantC& data) = 0;
    virtual mzStatus measureAbort() = 0;

    /// Lock and unlock the catalogue's user interface, once it has set a handler for that. Both always succeed.
    virtual mzStatus LockUI();
    virtual mzStatus UnlockUI();

private:
    int setCallbackHandler(const mzIDispatchC& handler);
    mzStatus callHandler(const char* method);

    mzIDispatchC callbackHandler_;
};

} // namespace ovarin::TRovCadXchg
