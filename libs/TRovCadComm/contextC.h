#pragma once

#include "libs/TRovCadComm/mzComApiPtrT.h"

namespace ovarin::TRovCadComm {

/// The setting in which the catalogue's services serve one thread. A failed call on it is shown to the user.
class contextC : public mzComApiPtrT<mzIDispatchC> {
public:
    using mzComApiPtrT::mzComApiPtrT;

    void activate() const;
    void deactivate() const;
    void addVariable(const mzComStringC& name, const mzComVariantC& value) const;
};

/// The calling thread's context, created on its first request in each run of the engine.
/// Empty when that fails; the next request then tries again.
contextC getLocalContext();

/// Keeps the calling thread's context active until the scope ends.
class [[nodiscard]] ContextGuard {
public:
    ContextGuard();
    ContextGuard(const ContextGuard&) = delete;
    ContextGuard& operator=(const ContextGuard&) = delete;
    ~ContextGuard();

private:
    contextC context_;
};

} // namespace ovarin::TRovCadComm
