/*
 * Combines the container, the enumerator and the connection point in one object that lives as part
 * of the application. References are counted by the application, which must therefore be set with
 * `belongTo` before the first one is taken. The sinks, the last cookie and the enumeration flag
 * are shared by all who hold it, so a new enumeration also restarts one in progress.
 */
#pragma once

#include "standins/host/core/Calls.h"

#include <map>

namespace ovarin::standin::cad {

/// The application's only connection point, which is also its container and their enumerator.
/// A reference to it is a reference to the application.
class EventSource final : public IConnectionPointContainer, public IEnumConnectionPoints, public IConnectionPoint {
public:
    explicit EventSource(Calls& calls) : calls_(calls) {}

    // Only the address is kept, without a reference: one would make the application hold itself.
    void belongTo(IUnknown& application) { application_ = &application; }
    std::size_t sinkCount() const { return sinks_.size(); }
    void disconnectAll();

    void variableChanged(const std::string& name, const Variant& value);
    void commandEnded(const std::string& name);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    // Forwarded, so that a client holding just this interface keeps the application alive.
    ULONG STDMETHODCALLTYPE AddRef() override { return application_->AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return application_->Release(); }

    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID id, IConnectionPoint** point) override;

    HRESULT STDMETHODCALLTYPE Next(ULONG count, IConnectionPoint** points, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reset() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Clone(IEnumConnectionPoints**) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* id) override;
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

private:
    /// An exception that leaves a sink ends the process, as it would in earnest.
    void fire(DISPID event, const std::vector<Variant>& arguments) noexcept;

    Calls& calls_;
    IUnknown* application_ = nullptr;
    // By cookie. Each entry owns a reference to its sink until `Unadvise` or `disconnectAll`.
    std::map<DWORD, ComPtr<IDispatch>> sinks_;
    // Raised before use, so the first cookie is 1, and the 0 that `Advise` writes on failure does
    // not name that connection.
    DWORD lastCookie_ = 0;
    bool enumerated_ = false;
};

} // namespace ovarin::standin::cad
