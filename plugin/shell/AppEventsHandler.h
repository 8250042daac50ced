#pragma once

#include "libs/host/Application.h"
#include "plugin/shell/EventListeners.h"

#include <atomic>
#include <vector>

namespace ovarin {

/// The sink of the host application's events. It passes a change of workspace and the end of a command on to its
/// listeners, in the order in which they were added, and ignores the rest. A listener's exception ends with it.
class AppEventsHandler final : public IDispatch {
public:
    /// Starts with one reference, and not connected.
    explicit AppEventsHandler(IAcadApplicationPtr pAcadApp);

    /// Whether a sink is alive. One that the host has refused to disconnect outlives the plug-in, and is still called.
    static bool AnyExists();

    /// Connects or disconnects. Raises a `ComError` when the host has no connection point.
    HRESULT SetEventHandlingState(bool state);

    // Listeners stay their owners'. Removing one that is not there does nothing.
    HRESULT AddVisualStyleChangedEventHandler(IVisualStyleChangedEventHandler* listener);
    HRESULT RemoveVisualStyleChangedEventHandler(IVisualStyleChangedEventHandler* listener);
    HRESULT AddEndCommandEventHandler(IEndCommandEventHandler* listener);
    HRESULT RemoveEndCommandEventHandler(IEndCommandEventHandler* listener);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* members) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* arguments,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

private:
    ~AppEventsHandler();

    HRESULT OnSysVarChanged(const DISPPARAMS& arguments);
    HRESULT OnEndCommand(const DISPPARAMS& arguments);

    std::atomic<ULONG> references_ = 1;
    IAcadApplicationPtr application_;
    /// The host's event interface, known from the first connection on.
    IID eventInterface_ = IID_IDispatch;
    DWORD cookie_ = 0;
    bool connected_ = false;
    std::vector<IVisualStyleChangedEventHandler*> visualStyleListeners_;
    std::vector<IEndCommandEventHandler*> endCommandListeners_;
};

} // namespace ovarin
