#include "standins/catalogue/Catalogue.h"

#include "libs/TRovCore/api/mzIComFramework.h"
#include "libs/platform/Guard.h"
#include "standins/catalogue/Applications.h"
#include "standins/catalogue/Connection.h"
#include "standins/catalogue/CreationOptions.h"
#include "standins/catalogue/Framework.h"
#include "standins/catalogue/MenuService.h"
#include "standins/catalogue/Services.h"
#include "standins/runtime/RuntimeAccess.h"

#include <array>
#include <future>

namespace ovarin::standin {
namespace {

using nlohmann::json;

/// Something that the engine gives out by name.
struct Offer {
    const char* name;
    CatalogueObjectPtr (*make)(CatalogueState&);
};

CatalogueObjectPtr makeConnection(CatalogueState& state)
{
    return makeComObject<Connection>(state).get();
}

constexpr Offer kFramework{"framework", makeFramework};

constexpr std::array kServices{
    Offer{"iface.contextservice", makeContextService}, Offer{"iface.configservice", makeConfigService},
    Offer{"iface.menuservice", makeMenuService},       Offer{"iface.commservice", makeCommService},
    Offer{"iface.xchgservice", makeXchgService},       Offer{"iface.metaoptionservice", makeMetaOptionService},
};

constexpr std::array kComponents{
    Offer{"zrktools.remotecadconn", makeConnection},
    Offer{"zrktools.metaobjectfactory", makeMetaObjectFactory},
    Offer{"Galdrixmanager.application", makeManager},
    Offer{"dadadari.vadovo", makeDigest},
};

/// An object for the runtime to keep; empty when it is to be missing.
CatalogueObjectPtr makeResident(CatalogueState& state, const Offer& offer)
{
    if (state.isMissing(offer.name))
        return {};
    CatalogueObjectPtr object = offer.make(state);
    object->markResident();
    return object;
}

mzComPtrC createComponent(CatalogueState& state, const Offer& offer)
{
    const bool admitted = state.calls.admit(std::string("Engine.") + offer.name, [] { return "()"; });
    return admitted && !state.isMissing(offer.name) ? offer.make(state).get() : nullptr;
}

void offerAll(const std::shared_ptr<CatalogueState>& state)
{
    RuntimeControl& runtime = runtimeControl();
    runtime.setFramework(makeResident(*state, kFramework).get());
    for (const Offer& service : kServices)
        runtime.setRunningObject(service.name, makeResident(*state, service).get());
    for (const Offer& component : kComponents)
        runtime.setClass(component.name, [state, &component] { return createComponent(*state, component); });
}

void withdrawAll()
{
    RuntimeControl& runtime = runtimeControl();
    runtime.setFramework(nullptr);
    for (const Offer& service : kServices)
        runtime.setRunningObject(service.name, nullptr);
    for (const Offer& component : kComponents)
        runtime.setClass(component.name, {});
}

/// Runs a call into the plug-in and tells how it went.
template <class Call>
json replyTo(const Call& call)
{
    try {
        return {{"result", toJson(call())}};
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

mzComObjPtrT<Connection> requireConnection(const CatalogueState& state, const std::string& format)
{
    auto connection = Connection::registeredFor(state, format);
    if (!connection)
        throw std::runtime_error("no connection is registered for " + format);
    return connection;
}

/// Runs `call` on a new thread, and meanwhile, on this one, what the runtime hands over to it.
template <class Call>
mzComVariantC onSecondThread(const Call& call)
{
    using namespace std::chrono_literals;
    std::future<mzComVariantC> result = std::async(std::launch::async, call);
    while (result.wait_for(0ms) != std::future_status::ready)
        runtimeControl().pumpCalls(1ms);
    return result.get();
}

} // namespace

Catalogue::Catalogue() : Catalogue(json::object()) {}

Catalogue::Catalogue(const json& settings) : state_(std::make_shared<CatalogueState>())
{
    configure(settings);
    offerAll(state_);
}

Catalogue::~Catalogue()
{
    releasePlugin();
    guarded(withdrawAll);
}

void Catalogue::configure(const json& settings)
{
    for (const auto& setting : settings.items()) {
        if (!state_->settings.contains(setting.key()))
            throw std::invalid_argument("the catalogue has no setting \"" + setting.key() + "\"");
    }
    if (settings.is_null())
        return;
    state_->settings.update(settings, /*merge_objects=*/true);
    if (settings.contains("missing"))
        offerAll(state_);
}

CallGate& Catalogue::calls() const
{
    return state_->calls;
}

json Catalogue::callApplication(const std::string& method, const json& arguments)
{
    return replyTo([&] { return invoke(Dispatch(state_->application), method, toVariantArray(arguments)); });
}

json Catalogue::readApplication(const std::string& property)
{
    return replyTo([&] { return invoke(Dispatch(state_->application), property, {}, kInvokePropertyGet); });
}

json Catalogue::callMeasuring(const std::string& method, const json& arguments)
{
    return replyTo([&] {
        mzComPtrC object;
        invoke(Dispatch(state_->application), "GetObject", {"iface.measure"}).asObject(object);
        const Dispatch measuring(object);
        if (method == "MeasureDistanceChainStart")
            invoke(measuring, "MeasureCallbackHandlerSet", {makeMeasureHandler()});
        return invoke(measuring, method, toVariantArray(arguments));
    });
}

json Catalogue::deliver(const Delivery& delivery)
{
    return replyTo([&] {
        const auto connection = requireConnection(*state_, delivery.format);
        const auto call = [&] { return connection->deliver(delivery); };
        return delivery.fromSecondThread ? onSecondThread(call) : call();
    });
}

json Catalogue::cancelDelivery(const std::string& format)
{
    return replyTo([&] { return requireConnection(*state_, format)->cancel(); });
}

void Catalogue::emitSignal(const std::string& signal)
{
    emitFrameworkSignal(*state_, signal);
}

void Catalogue::showMessageBox(const std::string& text)
{
    std::int32_t reply = 0;
    if (const mzComPtrT<mzIComAppMessageIface> display{mzComPtrC(state_->application)})
        display->showMessageBox(runtimeText(text), 0, reply);
}

Dispatch Catalogue::connectionOwner(const std::string& format) const
{
    const auto connection = Connection::registeredFor(*state_, format);
    return connection ? connection->owner() : Dispatch();
}

Dispatch Catalogue::makeMeasureHandler() const
{
    return standin::makeMeasureHandler(*state_).get();
}

std::optional<int> Catalogue::keyOfCommand(const std::string& callback) const
{
    for (const json& item : state_->setting("menu").at("items")) {
        if (item.value("Callback", json()) == callback)
            return item.value("Key", 0);
    }
    return std::nullopt;
}

std::optional<Delivery> Catalogue::lastCheckin() const
{
    return state_->lastCheckin;
}

json Catalogue::report() const
{
    json report = state_->notes();
    report["application"] = state_->applicationInfo;
    report["application"]["registered"] = state_->application.isValid();
    report["connections"] = json::array();
    for (const Dispatch& connection : state_->connections)
        report["connections"].push_back(Connection::behind(connection).description());
    return report;
}

void Catalogue::clearReport()
{
    state_->clearNotes();
}

std::vector<std::string> Catalogue::liveObjects() const
{
    return state_->classesInUse();
}

void Catalogue::releasePlugin()
{
    // Letting go may run the plug-in's destructors, which call back into these very lists.
    const auto connections = std::exchange(state_->connections, {});
    const auto slots = std::exchange(state_->slots, {});
    state_->application.detach();
}

} // namespace ovarin::standin
