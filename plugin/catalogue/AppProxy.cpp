#include "plugin/catalogue/AppProxy.h"

#include "libs/TRovCadXchg/ServerApplications.h"
#include "libs/TRovCore/loader/proxy/ProxyTable.h"
#include "libs/TRovCore/loader/trace/Trace.h"
#include "plugin/catalogue/DeliveryChannels.h"
#include "plugin/catalogue/MeasureProxy.h"
#include "plugin/support/Deliverable.h"
#include "plugin/support/IAutoCadPlugin.h"
#include "plugin/support/PluginConfiguration.h"

namespace ovarin {
namespace {

constexpr int kDone = 1;

/// The channel of each receiver.
constexpr std::array kChannels{k2dChannel, k3dChannel, kNativeChannel};

constinit mzComObjPtrT<AppProxy> theProxy;
proxyAutoRegisterT<AppProxy> registration;

} // namespace

const proxyClassDescS& AppProxy::staticDescription()
{
    static constexpr proxyMethodDescS methods[] = {
        proxyMethod<&AppProxy::GaldrixMgr2d>("GaldrixMgr2d"),
        proxyMethod<&AppProxy::GaldrixMgr3d>("GaldrixMgr3d"),
        proxyMethod<&AppProxy::InsertAgain>("InsertAgain"),
        proxyMethod<&AppProxy::InsertNewView>("InsertNewView"),
        proxyMethod<&AppProxy::Replace>("Replace"),
        proxyMethod<&AppProxy::LoadTR2>("LoadTR2"),
        proxyMethod<&AppProxy::CallPartCheckin>("CallPartCheckin"),
        proxyMethod<&AppProxy::PreTerminate>("PreTerminate"),
        proxyMethod<&AppProxy::IsMechanical>("IsMechanical"),
        proxyMethod<&AppProxy::ConvertFile>("ConvertFile"),
    };
    static const auto description = proxyClass<AppProxy, cadApplicationProxyC>("AppProxy", methods);
    return description;
}

mzComObjPtrT<AppProxy> AppProxy::InitInstance(IAutoCadPlugin* plugin)
{
    return traced("InitInstance(plugin)", [&] {
        if (!theProxy)
            theProxy = makeComObject<AppProxy>();
        theProxy->SetAddin(plugin);
        return theProxy;
    });
}

mzComObjPtrT<AppProxy> AppProxy::Instance()
{
    return traced("Instance()", [] { return theProxy; });
}

void AppProxy::Teardown()
{
    const TraceFrame frame("Teardown()");
    if (!theProxy)
        return;
    const ScopeExit detach([] {
        theProxy->SetAddin(nullptr);
        theProxy.detach();
    });
    theProxy->PreTerminate();
}

AppProxy::AppProxy()
{
    const TraceFrame frame("AppProxy::ctor");
}

AppProxy::~AppProxy()
{
    const TraceFrame frame("AppProxy::dtor");
    SetAddin(nullptr);
}

void AppProxy::SetAddin(IAutoCadPlugin* plugin)
{
    const TraceFrame frame("App Proxy: SetAddin.");
    plugin_ = plugin;
    for (CallbackHandler& receiver : receivers_)
        receiver.SetAddin(plugin);
}

void AppProxy::OpenInCatalogue(const mzComStringC& format, const mzComStringC& mident)
{
    mzComVariantArrayC applications = GetServerApplications(format);
    if (applications.size() == 0) {
        TRovCadXchg::getGaldrixManager(/*raise=*/true);
        applications = GetServerApplications(format);
    }
    if (applications.size() == 0)
        return;

    const TRovCadXchg::ServerApplication application = applications[0].toDispatch();
    if (!mident.isEmpty())
        TRovCadXchg::openProjectFileByMident(application, mident, /*activate=*/true);
    TRovCadXchg::activateApplication(application);
}

mzComVariantArrayC AppProxy::GetServerApplications(const mzComStringC& format)
{
    for (std::size_t i = 0; i < kChannels.size(); ++i) {
        if (format == kChannels[i].defaultFormat)
            return receivers_[i].getServerApplications();
    }
    return {};
}

int AppProxy::run(HRESULT (IAutoCadPlugin::*command)())
{
    const auto running = keepRunning(plugin_);
    if (plugin_)
        (plugin_->*command)();
    return kDone;
}

int AppProxy::GaldrixMgr2d()
{
    return traced("GaldrixMgr2d()", [this] { return run(&IAutoCadPlugin::Import); });
}

int AppProxy::GaldrixMgr3d()
{
    return traced("GaldrixMgr3d()", [this] { return run(&IAutoCadPlugin::Import); });
}

int AppProxy::InsertAgain()
{
    return traced("InsertAgain()", [this] { return run(&IAutoCadPlugin::ImportAgain); });
}

int AppProxy::InsertNewView()
{
    return traced("InsertNewView()", [this] { return run(&IAutoCadPlugin::ImportNewView); });
}

int AppProxy::Replace()
{
    return traced("Replace()", [this] { return run(&IAutoCadPlugin::Replace); });
}

int AppProxy::LoadTR2()
{
    return traced("LoadTR2()", [this] { return run(&IAutoCadPlugin::LoadTR2); });
}

int AppProxy::CallPartCheckin()
{
    return run(&IAutoCadPlugin::Export);
}

int AppProxy::PreTerminate()
{
    return traced("PreTerminate()", [this] {
        for (CallbackHandler& receiver : receivers_)
            receiver.terminateCadConnection();
        return kDone;
    });
}

bool AppProxy::IsMechanical()
{
    // Reading the option can make the catalogue ask this very question.
    const ScopeExit asked([this] { askingForMechanical_ = false; });
    if (std::exchange(askingForMechanical_, true) || !plugin_)
        return true;
    return PluginConfiguration::DoMechanicalStructure(plugin_->GetAutoCadHandle());
}

int AppProxy::ConvertFile(const mzComStringC& command, const mzComStringC& sourceFile, const mzComStringC& targetFile,
                          bool batched)
{
    const auto running = keepRunning(plugin_);
    return plugin_ && SUCCEEDED(plugin_->ConvertFile(command, sourceFile, targetFile, batched)) ? kDone : 0;
}

mzStatus AppProxy::getObject(const mzComStringC& name, mzComPtrT<mzIDispatch>& out)
{
    if (name.compare("iface.measure", mzCase::Insensitive) != 0)
        return cadApplicationProxyC::getObject(name, out);
    out = MeasureProxy::Instance();
    return kStatusOk;
}

mzStatus AppProxy::OnApplicationInitialized()
{
    return traced("OnApplicationInitialized()", [this] {
        std::array<mzComStringC, kChannels.size()> formats;
        std::array<mzComStringC, kChannels.size()> versions;
        for (std::size_t i = 0; i < kChannels.size(); ++i) {
            formats[i] = kChannels[i].configuredFormat();
            versions[i] = kChannels[i].configuredVersion();
        }
        for (std::size_t i = 0; i < kChannels.size(); ++i)
            receivers_[i].initialize(formats[i], versions[i]);
        return mzStatus{kDone};
    });
}

mzComStringC AppProxy::CadName()
{
    return "autocad";
}

mzComStringC AppProxy::CadVersion()
{
    return mzComStringC::number(thisDeliverable().release);
}

mzStatus AppProxy::showMessageBox(const mzComStringC& msg, std::int32_t, std::int32_t&)
{
    const auto show = [&] {
        const auto running = keepRunning(plugin_);
        if (plugin_)
            plugin_->DisplayBoxMessage("VANTaro", msg);
        return kStatusOk;
    };
    return guarded(kStatusFailed, [&] { return traced("showMessageBox(msg, buttons, reply)", show); });
}

mzStatus AppProxy::showWindowMessage(const mzComStringC& msg)
{
    const auto show = [&] {
        if (plugin_)
            plugin_->DisplayCommandWindowMessage(msg);
        return kStatusOk;
    };
    return guarded(kStatusFailed, [&] { return traced("showWindowMessage(msg)", show); });
}

} // namespace ovarin
