/*
 * Lets sinks connect to the application and calls them when a variable changes or a command ends.
 * A client reaches the connection point by its interface or through the enumerator, then `Advise`
 * stores the sink under a cookie that `Unadvise` takes back. Both events go through `fire`, which
 * calls the sinks in the order of their cookies.
 */
#include "standins/host/core/EventSource.h"

#include <algorithm>

namespace ovarin::standin::cad {
namespace {

/// Our own; a sink has to ask for it.
constexpr IID kEventInterface{0x6F766172, 0x696E, 0x0002, {0x80, 0, 0, 0, 0, 0, 0, 0x02}};

constexpr DISPID kSysVarChanged = 1;
constexpr DISPID kEndCommand = 18;

} // namespace

void EventSource::disconnectAll()
{
    // A sink's destructor may call `Unadvise`, so the map is empty before the first is released.
    std::exchange(sinks_, {}).clear();
}

void EventSource::variableChanged(const std::string& name, const Variant& value)
{
    fire(kSysVarChanged, {toVariant(name), value});
}

void EventSource::commandEnded(const std::string& name)
{
    fire(kEndCommand, {toVariant(name)});
}

void EventSource::fire(DISPID event, const std::vector<Variant>& arguments) noexcept
{
    // `DISPPARAMS` wants the last argument first: a name and a value are passed as value, name.
    // The bare `VARIANT`s only borrow what `arguments` holds, so they are not cleared here.
    std::vector<VARIANT> lastFirst(arguments.size());
    std::transform(arguments.rbegin(), arguments.rend(), lastFirst.begin(), std::mem_fn(&Variant::get));
    DISPPARAMS parameters{lastFirst.data(), nullptr, static_cast<UINT>(lastFirst.size()), 0};
    const auto connected = sinks_; // A sink may disconnect while it is called.
    for (const auto& [cookie, sink] : connected) {
        sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
    }
}

HRESULT EventSource::QueryInterface(REFIID id, void** object)
{
    // Everything else is the application's to answer, which gives both the same COM identity.
    if (id != IID_IConnectionPoint) {
        return application_->QueryInterface(id, object);
    }
    *object = ComPtr<IConnectionPoint>(this).detach();
    return S_OK;
}

HRESULT EventSource::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    enumerated_ = false;
    *points = ComPtr<IEnumConnectionPoints>(this).detach();
    return S_OK;
}

HRESULT EventSource::FindConnectionPoint(REFIID id, IConnectionPoint** point)
{
    *point = id == kEventInterface ? ComPtr<IConnectionPoint>(this).detach() : nullptr;
    return *point ? S_OK : CONNECT_E_NOCONNECTION;
}

HRESULT EventSource::Next(ULONG count, IConnectionPoint** points, ULONG* fetched)
{
    // The single point is given once per enumeration. Asked for 5, the first call gives 1 and
    // S_FALSE; asked for 0, it gives S_OK and leaves the point for later.
    const ULONG given = count > 0 && !std::exchange(enumerated_, true) ? 1 : 0;
    if (given == 1) {
        points[0] = ComPtr<IConnectionPoint>(this).detach();
    }
    if (fetched) {
        *fetched = given;
    }
    return given == count ? S_OK : S_FALSE;
}

HRESULT EventSource::GetConnectionInterface(IID* id)
{
    *id = kEventInterface;
    return S_OK;
}

HRESULT EventSource::Advise(IUnknown* sink, DWORD* cookie)
{
    *cookie = 0;
    if (const HRESULT verdict = calls_.admit({"Events", "Advise"}); FAILED(verdict)) {
        return verdict;
    }
    // The sink must answer to the event interface itself; `IDispatch` alone is not enough.
    ComPtr<IDispatch> events;
    if (FAILED(ComPtr(sink).query(kEventInterface, events))) {
        return CONNECT_E_CANNOTCONNECT;
    }
    *cookie = ++lastCookie_;
    sinks_[*cookie] = std::move(events);
    return S_OK;
}

HRESULT EventSource::Unadvise(DWORD cookie)
{
    if (const HRESULT verdict = calls_.admit({"Events", "Unadvise"}); FAILED(verdict)) {
        return verdict;
    }
    // The entry leaves the map before the sink is released, so a sink whose destructor calls back
    // finds the map already without it.
    return sinks_.extract(cookie).empty() ? CONNECT_E_NOCONNECTION : S_OK;
}

} // namespace ovarin::standin::cad
