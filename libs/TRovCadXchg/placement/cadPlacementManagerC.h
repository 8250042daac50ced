#pragma once

#include "libs/TRovCore/loader/engine/mzIDispatchC.h"
#include "libs/TRovCore/loader/proxy/proxyObjectC.h"

namespace ovarin::TRovCadXchg {

/// Base of the object that stands behind the catalogue's placement dialog.
class cadPlacementManagerC : public proxyObjectC {
public:
    static const proxyClassDescS& staticDescription();
    const proxyClassDescS& classDescription() const override { return staticDescription(); }

    /// A failure reaches the catalogue as an error.
    virtual mzStatus onDialogClosed() = 0;

protected:
    /// The catalogue's side of the dialog; empty until it is set.
    const mzIDispatchC& handle() const { return handle_; }

private:
    int setHandle(const mzIDispatchC& handle);

    mzIDispatchC handle_;
};

} // namespace ovarin::TRovCadXchg
