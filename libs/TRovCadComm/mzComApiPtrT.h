#pragma once

#include "libs/TRovCore/loader/engine/mzComServerStateEventC.h"
#include "libs/TRovCore/loader/engine/mzIDispatchC.h"

#include <utility>

namespace ovarin::TRovCadComm {

/// Holds an engine object and forgets it when the engine stops, so it may be kept for any length of time.
template <class Pointer>
class mzComApiPtrT : public mzComServerStateEventC {
public:
    mzComApiPtrT() = default;
    mzComApiPtrT(Pointer object) : object_(std::move(object)) {}

    /// A reference of the caller's own, which stays good should the engine stop during a call on it.
    Pointer get() const { return object_; }

    bool isValid() const { return object_.isValid(); }
    explicit operator bool() const { return isValid(); }

    mzStatus serverDone() override
    {
        object_.detach();
        return kStatusOk;
    }

private:
    Pointer object_;
};

} // namespace ovarin::TRovCadComm
