#pragma once

#include "libs/TRovCadXchg/remoteCadConnectionCallbackC.h"

namespace ovarin {

class IAutoCadPlugin;

/// Receives the catalogue's deliveries in one format and hands them to the plug-in's `OnImport`.
class CallbackHandler final : public TRovCadXchg::remoteCadConnectionCallbackC {
public:
    CallbackHandler();

    /// Null detaches the receiver: a part that arrives then is written to its file but not imported.
    void SetAddin(IAutoCadPlugin* value);

    /// Opens the connection. The one for the native format also tells the catalogue where to check parts out.
    void initialize(const mzComStringC& format, const mzComStringC& version);

    /// 0 when the connection's format is none of the three configured ones, or another import is under way; else 1,
    /// whatever came of the import.
    int onExport(mzIDispatchC server) override;
    int onCancel(mzIDispatchC server) override;
    int onUpdate(mzIDispatchC server) override;

private:
    IAutoCadPlugin* plugin_ = nullptr;
};

} // namespace ovarin
