#include "libs/TRovCadXchg/CreationOptions.h"

#include "libs/TRovCadComm/ServiceCall.h"
#include "libs/TRovCadComm/contextC.h"
#include "libs/TRovCadXchg/prxMetaBaseI.h"
#include "libs/TRovCore/loader/proxy/proxyAutoTypeCastT.h"
#include "libs/TRovCore/loader/trace/Trace.h"

namespace ovarin::TRovCadXchg {

mzIDispatchC getDispatchFromMetaObject(metaTreePtrT node)
{
    const mzComStringC key = node.getKey();
    const TraceFrame frame([&] { return "getDispatchFromMetaObject for:" + key; });
    const mzIDispatchC factory = mzIDispatchC::createInstance("zrktools.metaobjectfactory");
    if (!factory)
        return {};

    auto object = TRovCadComm::callQuietly<mzIDispatchC>(factory, "Create", {key});
    if (!object) {
        traceLine("Object is ivalid");
        return {};
    }

    const mzComPtrT<prxMetaBaseI> metaBase(object);
    if (!metaBase)
        return {};
    frame.checkpoint();
    metaBase->bindNode(&node, 0);
    return object;
}

bool setupMetaCreationOptions(metaTreePtrT anyObject)
{
    return traced("setupMetaCreationOptions(anyObject)", [&] {
        const TRovCadComm::ContextGuard context;
        const mzIDispatchC object = getDispatchFromMetaObject(anyObject);
        if (!object)
            return false;
        const mzIDispatchC service = mzIDispatchC::getRunningObject("iface.metaoptionservice");
        if (!service)
            return false;

        traceLine("Checkpoint");
        const auto answer = TRovCadComm::callFor<int>(service, "SetupObject", {objectValue(object)});
        if (!answer)
            return false;
        traceLine("Checkpoint");
        return *answer != 0;
    });
}

} // namespace ovarin::TRovCadXchg
