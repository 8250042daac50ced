#pragma once

#include "libs/TRovCore/loader/engine/mzIDispatchC.h"
#include "libs/TRovCore/loader/proxy/proxyObjectC.h"

#include <atomic>

namespace ovarin::TRovCadXchg {

class remoteCadConnectionCallbackC;

/// What a remote CAD connection calls its handlers on; it passes each call on to its receiver.
class ownerTargetC final : public proxyObjectC {
public:
    static const proxyClassDescS& staticDescription();
    const proxyClassDescS& classDescription() const override { return staticDescription(); }

    ownerTargetC(remoteCadConnectionCallbackC* receiver, bool anyThread);
    ~ownerTargetC() override;

    /// The catalogue may keep this object for longer than the receiver lives. From now on the handlers answer 0.
    void forgetReceiver() { receiver_ = nullptr; }

    int InsertHandler(mzIDispatchC server);
    int CancelHandler(mzIDispatchC server);
    int UpdateHandler(mzIDispatchC server);

private:
    int passOn(int (remoteCadConnectionCallbackC::*handler)(mzIDispatchC), mzIDispatchC server);

    std::atomic<remoteCadConnectionCallbackC*> receiver_;
};

} // namespace ovarin::TRovCadXchg
