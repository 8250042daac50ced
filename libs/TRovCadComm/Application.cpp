/*
 * Connects a host application with the engine and its framework. TRovCadCommInit starts the
 * engine; setUserApplication then registers the application's proxy, connects the framework's
 * signals to it, hands over name and version and initialises the application. TRovCadCommTerm
 * withdraws the proxy and shuts the engine down. The proxy and the name are kept at file scope,
 * where the two getters and the withdrawal find them.
 */
#include "libs/TRovCadComm/Application.h"

#include "libs/TRovCadComm/Framework.h"
#include "libs/TRovCadComm/ServiceCall.h"
#include "libs/TRovCadComm/mzComApiPtrT.h"
#include "libs/TRovCore/loader/base/TRovModuleAddressMapC.h"
#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/TRovCore/loader/proxy/proxyAutoTypeCastT.h"
#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/platform/Window.h"

namespace ovarin::TRovCadComm {
namespace {

constexpr std::uint32_t kMarshallerMode = 1;

struct SignalConnection {
    const char* signal;
    const char* slot;
};

// Each signal is connected to the slot of that name on the application's proxy.
constexpr SignalConnection kSignalConnections[] = {
    {"commandLineInitialized()", "OncommandLineInitialized"}, // the catalogue sees this spelling
    {"guiInitialized()", "OnGuiInitialized"},
    {"scriptingInitialized()", "OnScriptingInitialized"},
    {"applicationInitialized()", "OnApplicationInitialized"},
};

/// Marks the engine's start and stop in the trace.
class TrovCadCommCleanupC final : public mzComServerStateEventC {
public:
    TrovCadCommCleanupC() { init(); }

    mzStatus serverInit() override
    {
        const TraceFrame frame("TrovCadComm Server Init");
        return kStatusOk;
    }

    mzStatus serverDone() override
    {
        const TraceFrame frame("TrovCadComm Server Done");
        return kStatusOk;
    }
};

// Set at the start of setUserApplication, so it holds the proxy even if a later step fails.
mzComApiPtrT<mzIDispatchC> userApplicationProxy;
/// Not a runtime string, which would load the runtime together with this library.
std::u16string userApplicationName;
TrovCadCommCleanupC cleanup;

// A refusal by the framework returns before any signal is connected.
bool registerProxy(mzIComFramework& framework, const mzComPtrT<mzIDispatch>& proxy)
{
    if (framework.registerApplicationObject(proxy.iface(), mzIComFramework::kRegister) != kStatusOk)
        return false;
    traceLine("Application Object OK");

    mzComPtrC dispatch;
    framework.getDispatch(dispatch);
    for (const SignalConnection& connection : kSignalConnections)
        call(dispatch, "connectsignal", {connection.signal, objectValue(proxy), connection.slot});
    return true;
}

// Does nothing without an engine or a framework, so shutdown can go on even if startup never got
// that far.
void withdrawProxy()
{
    const auto engine = getEngine();
    if (!engine)
        return;
    traceLine("Checkpoint");

    const auto framework = getFramework(engine);
    if (!framework)
        return;
    traceLine("Checkpoint");
    framework->registerApplicationObject(getUserApplicationProxy().iface(), mzIComFramework::kWithdraw);
}

} // namespace

bool TRovCadCommInit(int flags)
{
    const TraceFrame frame("TRovCadCommInit");
    traceLine([] { return mzComStringC("Module:'") + TRovGetThisModuleFileName() + "'"; });
    // Zero means success here and in mzComUninitialize, unlike the bool that these functions
    // return. The marshaller mode is set only once the engine is up.
    if (mzComInitialize(static_cast<std::uint32_t>(flags)) != 0)
        return false;

    traceLine("Engine startup complete");
    mzComSetSystemMarshallerMode(kMarshallerMode);
    return true;
}

bool TRovCadCommTerm()
{
    traceLine("TRovCadCommTerm");
    // The proxy has to be withdrawn while the engine still runs, as the framework is reached
    // through it.
    withdrawProxy();
    traceLine("at shutdown");
    return mzComUninitialize() == 0;
}

// Runs its steps in order and returns false at the first that fails, without undoing the earlier
// ones. A null proxy is allowed: registration and signals are skipped, while the application info
// and the initialisation still follow.
bool setUserApplication(const mzComPtrT<mzIDispatch>& proxy, const mzComStringC& name, const mzComStringC& version)
{
    const TraceFrame frame("bindToApplication");
    platform::StartupWindow window(u"VANTaro");
    userApplicationProxy = mzIDispatchC(proxy);

    const auto engine = getEngine();
    if (!engine)
        return false;
    traceLine("engine OK");

    const auto framework = getFramework(engine);
    if (!framework)
        return false;
    window.addDot();

    mzComPtrC dispatch;
    if (framework->getDispatch(dispatch) != kStatusOk)
        return false;
    traceLine("Framework ok");

    if (!proxy)
        traceLine("Skip Application Proxy");
    else if (!registerProxy(*framework.iface(), proxy))
        return false;
    window.addDot();

    if (framework->setApplicationInfo(name, version, "trov", "ifaces", name) != kStatusOk)
        return false;
    window.addDot();
    // Stored only after the framework has accepted the application info; until then
    // getUserApplicationName gives the previous value, at first an empty one.
    userApplicationName = name.toU16String();
    traceLine("Application Info OK");

    // Comes last, when the signals are already connected and the name is known to the framework.
    if (framework->initApplication(0) != kStatusOk)
        return false;
    window.addDot();
    traceLine("Init Application Done");
    return true;
}

// The parts 1, 2, 3 and 45 give "1.2.3 Build 45".
mzComStringC formatVersionText(int major, int minor, int revision, int build)
{
    const auto decimal = [](int number) { return mzComStringC::number(number); };
    return decimal(major) + "." + decimal(minor) + "." + decimal(revision) + " Build " + decimal(build);
}

mzComStringC getUserApplicationName()
{
    // A runtime string is made anew for each call, so none outlives its use here.
    return userApplicationName;
}

mzIDispatchC getUserApplicationProxy()
{
    return userApplicationProxy.get();
}

} // namespace ovarin::TRovCadComm
