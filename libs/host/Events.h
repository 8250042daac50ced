#pragma once

#include "libs/host/IDispatchPtr.h"

#include <optional>
#include <vector>

namespace ovarin {

/// The place where a host object's events are subscribed to.
class ConnectionPoint {
public:
    /// The point of the object's event interface. Raises E_POINTER when `source` is empty or has none.
    explicit ConnectionPoint(const IDispatchPtr& source);

    /// The interface that a sink must answer, from before `Advise` on. It differs between host releases.
    const IID& eventInterface() const noexcept { return eventInterface_; }

    /// The host holds a reference to `sink` until `Unadvise` with the cookie.
    HRESULT Advise(IUnknown& sink, DWORD& cookie) const { return point_->Advise(&sink, &cookie); }
    HRESULT Unadvise(DWORD cookie) const { return point_->Unadvise(cookie); }

private:
    ComPtr<IConnectionPoint> point_;
    IID eventInterface_{};
};

/// The arguments of an event in their written order; nothing unless all of them are texts.
std::optional<std::vector<mzComStringC>> textArguments(const DISPPARAMS& arguments);

} // namespace ovarin
