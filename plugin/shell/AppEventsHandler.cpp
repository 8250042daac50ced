#include "plugin/shell/AppEventsHandler.h"

#include "libs/host/Events.h"
#include "libs/platform/Guard.h"

namespace ovarin {
namespace {

constexpr DISPID kSysVarChangedEvent = 1;
constexpr DISPID kEndCommandEvent = 18;

constinit std::atomic<int> livingSinks = 0;

template <class Listener>
void notify(const std::vector<Listener*>& listeners, const mzComStringC& text)
{
    // By position: a listener calls the host, and from there anything may add or remove listeners.
    for (std::size_t i = 0; i < listeners.size(); ++i)
        guarded([&] { (*listeners[i])(text); });
}

} // namespace

AppEventsHandler::AppEventsHandler(IAcadApplicationPtr pAcadApp) : application_(std::move(pAcadApp))
{
    ++livingSinks;
}

AppEventsHandler::~AppEventsHandler()
{
    guarded([this] { SetEventHandlingState(false); });
    --livingSinks;
}

bool AppEventsHandler::AnyExists()
{
    return livingSinks > 0;
}

HRESULT AppEventsHandler::SetEventHandlingState(bool state)
{
    if (!application_)
        throw ComError(E_POINTER);
    if (state == connected_)
        return S_OK;

    const ConnectionPoint point(application_);
    eventInterface_ = point.eventInterface();
    if (state)
        point.Advise(*this, cookie_);
    else
        point.Unadvise(std::exchange(cookie_, 0));
    connected_ = state;
    return S_OK;
}

HRESULT AppEventsHandler::AddVisualStyleChangedEventHandler(IVisualStyleChangedEventHandler* listener)
{
    visualStyleListeners_.push_back(listener);
    return S_OK;
}

HRESULT AppEventsHandler::RemoveVisualStyleChangedEventHandler(IVisualStyleChangedEventHandler* listener)
{
    std::erase(visualStyleListeners_, listener);
    return S_OK;
}

HRESULT AppEventsHandler::AddEndCommandEventHandler(IEndCommandEventHandler* listener)
{
    endCommandListeners_.push_back(listener);
    return S_OK;
}

HRESULT AppEventsHandler::RemoveEndCommandEventHandler(IEndCommandEventHandler* listener)
{
    std::erase(endCommandListeners_, listener);
    return S_OK;
}

HRESULT AppEventsHandler::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_INVALIDARG;
    if (id != IID_IUnknown && id != IID_IDispatch && id != eventInterface_) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

ULONG AppEventsHandler::AddRef()
{
    return ++references_;
}

ULONG AppEventsHandler::Release()
{
    const ULONG remaining = --references_;
    if (remaining == 0)
        delete this;
    return remaining;
}

HRESULT AppEventsHandler::GetTypeInfoCount(UINT*)
{
    return E_NOTIMPL;
}

HRESULT AppEventsHandler::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT AppEventsHandler::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT AppEventsHandler::Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*, UINT*)
{
    if (!arguments)
        return DISP_E_PARAMNOTFOUND;

    const ComPtr<AppEventsHandler> keepAlive(this);
    return guarded(E_FAIL, [&] {
        switch (member) {
        case kSysVarChangedEvent: return OnSysVarChanged(*arguments);
        case kEndCommandEvent: return OnEndCommand(*arguments);
        default: return DISP_E_MEMBERNOTFOUND;
        }
    });
}

HRESULT AppEventsHandler::OnSysVarChanged(const DISPPARAMS& arguments)
{
    const auto texts = textArguments(arguments);
    if (!texts || texts->size() != 2)
        return S_OK;

    const mzComStringC& name = texts->front();
    const mzComStringC& value = texts->back();
    if (name == "WSCURRENT" && !value.isEmpty())
        notify(visualStyleListeners_, value);
    return S_OK;
}

HRESULT AppEventsHandler::OnEndCommand(const DISPPARAMS& arguments)
{
    if (const auto texts = textArguments(arguments); texts && texts->size() == 1)
        notify(endCommandListeners_, texts->front());
    return S_OK;
}

} // namespace ovarin
