#include "libs/TRovCadXchg/remoteCadConnectionCallbackC.h"

#include "libs/TRovCadComm/ServiceCall.h"
#include "libs/TRovCadXchg/ownerTargetC.h"
#include "libs/TRovCore/loader/proxy/proxyAutoTypeCastT.h"
#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/platform/Guard.h"

namespace ovarin::TRovCadXchg {

using TRovCadComm::callQuietly;

namespace {

constexpr int kRegisterFlags = 4;
constexpr int kHandled = 1;

bool setProperty(const mzIDispatchC& connection, const char* name, const mzComVariantC& value)
{
    traceLine([&] { return mzComStringC("Enter Call remoteCadConnection.setProperty(\"") + name + "\")"; });
    return mzComCodeTrackReturn(connection.setProperty(name, value), SourceSpot::current()) == kStatusOk;
}

} // namespace

remoteCadConnectionCallbackC::remoteCadConnectionCallbackC()
{
    traceLine("remoteCadConnectionCallbackC::ctor");
}

remoteCadConnectionCallbackC::~remoteCadConnectionCallbackC()
{
    const TraceFrame frame("dtor remoteCadConnectionCallbackC");
    guarded([&] { terminateCadConnection(); });
}

mzStatus remoteCadConnectionCallbackC::serverDone()
{
    const TraceFrame frame("remoteCadConnectionCallbackC::serverDone");
    if (connection_) {
        traceLine("handler terminate in ServerDone is maybe not safe");
        guarded([&] { terminateCadConnection(); });
    }
    return kStatusOk;
}

int remoteCadConnectionCallbackC::onExport(mzIDispatchC)
{
    return kHandled;
}

int remoteCadConnectionCallbackC::onCancel(mzIDispatchC)
{
    return kHandled;
}

int remoteCadConnectionCallbackC::onUpdate(mzIDispatchC)
{
    return kHandled;
}

bool remoteCadConnectionCallbackC::initCadConnection(const mzComStringC& cadDescription, const mzComStringC& formatName,
                                                     const mzComStringC& formatVersion, bool anyThread)
{
    return traced("initCadConnection(cadDescription,formatName,formatVersion,anyThread)", [&] {
        // An earlier connection would stay registered with nobody left to remove it, and swallow deliveries.
        terminateCadConnection();

        traceLine("create Server object");
        const mzIDispatchC connection = mzIDispatchC::createInstance("zrktools.remotecadconn");
        if (!connection)
            return false;
        traceLine("create Server object ok");
        ownerTarget_ = makeComObject<ownerTargetC>(this, anyThread);
        connection_ = connection;

        traceLine("setup properties");
        const mzComVariantC owner = objectValue(ownerTarget_->getDispatch());
        const auto set = [&](const char* name, const mzComVariantC& value) {
            return setProperty(connection, name, value);
        };
        if (!cadDescription.isEmpty() && !(set("CadName", cadDescription) && set("CadDesc", cadDescription)))
            return false;
        if (!(set("insertHandler", "InsertHandler") && set("cancelHandler", "CancelHandler") && set("Owner", owner)))
            return false;
        if (!(set("OutFormat", formatName) && set("OutVersion", formatVersion)))
            return false;

        traceLine("register handler");
        return callQuietly<int>(connection, "Register", {kRegisterFlags}) != 0;
    });
}

bool remoteCadConnectionCallbackC::terminateCadConnection()
{
    if (!connection_)
        return true;

    const TraceFrame frame("terminateCadConnection");
    // Taken out first, since the catalogue may call back in while it removes the connection.
    const mzComObjPtrT<ownerTargetC> ownerTarget = std::exchange(ownerTarget_, {});
    const mzIDispatchC connection = std::exchange(connection_, {});
    const ScopeExit disown([&] { ownerTarget->forgetReceiver(); });
    return callQuietly<int>(connection, "Remove") != 0;
}

void remoteCadConnectionCallbackC::addOption(const mzComStringC& name, const mzComVariantC& value)
{
    traceLine([&] { return "add option " + name + "='" + value.unwrapObject().toString() + "'"; });
    const mzIDispatchC connection = connection_;
    connection.getProperty("Options").toDispatch()._invoke("Remove", {name});
    connection.getProperty("Options").toDispatch()._invoke("add", {name, value});
}

int remoteCadConnectionCallbackC::exportFile(mzIDispatchC server, const mzComStringC& fileName)
{
    const TraceFrame frame("exportFile");
    if (!connection_)
        return 0;

    const int result = callQuietly<int>(server, "Export", {objectValue(connection_), fileName});
    traceLine([&] { return "Export=" + mzComStringC::number(result); });
    return result;
}

mzComVariantArrayC remoteCadConnectionCallbackC::getServerApplications()
{
    const TraceFrame frame("getServerApplications");
    const mzIDispatchC connection = connection_;
    if (!connection)
        return {};

    mzComVariantArrayC listed;
    connection._invoke("GetServerApplications").asArray(listed);
    const mzIDispatchC service = mzIDispatchC::getRunningObject("iface.xchgservice");

    mzComVariantArrayC applications;
    for (int i = 0, count = listed.size(); i < count; ++i) {
        const mzIDispatchC application = listed[i].toDispatch();
        if (!application)
            continue;
        const auto wrapper =
            callQuietly<mzIDispatchC>(service, "GetServerApplicationWrapper", {objectValue(application)});
        applications.append(objectValue(wrapper ? wrapper : application));
    }
    return applications;
}

mzComStringC remoteCadConnectionCallbackC::getOutFormat()
{
    const mzIDispatchC connection = connection_;
    return connection.getProperty("OutFormat").toString();
}

} // namespace ovarin::TRovCadXchg
