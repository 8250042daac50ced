#pragma once

#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "libs/TRovCore/loader/engine/mzComServerStateEventC.h"
#include "libs/TRovCore/loader/engine/mzIDispatchC.h"

namespace ovarin::TRovCadXchg {

class ownerTargetC;

/// Receives the parts that the catalogue delivers in one format.
///
/// `initCadConnection` opens the connection. It ends with `terminateCadConnection`, with the engine or with this
/// object, whichever comes first; no handler is called after that.
class remoteCadConnectionCallbackC : public mzComServerStateEventC {
public:
    remoteCadConnectionCallbackC();
    remoteCadConnectionCallbackC(const remoteCadConnectionCallbackC&) = delete;
    remoteCadConnectionCallbackC& operator=(const remoteCadConnectionCallbackC&) = delete;
    ~remoteCadConnectionCallbackC() override;

    mzStatus serverDone() override;

    /// The user has picked a part: have `server` write it with `exportFile`.
    virtual int onExport(mzIDispatchC server);
    virtual int onCancel(mzIDispatchC server);
    virtual int onUpdate(mzIDispatchC server);

    /// Creates and registers the connection, in place of an earlier one. The handlers run on the calling thread, or
    /// with `anyThread` on the catalogue's. After a failure, what was created stays until the connection is ended.
    bool initCadConnection(const mzComStringC& cadDescription, const mzComStringC& formatName,
                           const mzComStringC& formatVersion, bool anyThread);

    /// True when the catalogue confirms, or there was no connection.
    bool terminateCadConnection();

    /// Sets or replaces an option of the connection. Fails quietly.
    void addOption(const mzComStringC& name, const mzComVariantC& value);

    /// Has `server` write the picked part into the file. 0 when it did not, or there is no connection.
    int exportFile(mzIDispatchC server, const mzComStringC& fileName);

    /// The running catalogue applications, as object values; see ServerApplications.h. None without a connection.
    mzComVariantArrayC getServerApplications();

    /// The format name of the connection; empty without one.
    mzComStringC getOutFormat();

private:
    mzComObjPtrT<ownerTargetC> ownerTarget_;
    mzIDispatchC connection_;
};

} // namespace ovarin::TRovCadXchg
