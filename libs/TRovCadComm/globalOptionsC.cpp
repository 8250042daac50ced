#include "libs/TRovCadComm/globalOptionsC.h"

#include "libs/TRovCadComm/ServiceCall.h"
#include "libs/TRovCadComm/contextC.h"
#include "libs/TRovCore/loader/trace/Trace.h"

namespace ovarin::TRovCadComm {

mzComVariantC globalOptionsC::getOption(const mzComStringC& section, const mzComStringC& key,
                                        const mzComVariantC& defaultValue) const
{
    const ContextGuard context;
    traceLine([&] { return "getGlobalOption:" + section + "," + key; });

    const auto value = call(get(), "GetGlobalOption", {section, key});
    if (!value || value->isEmpty()) {
        traceLine("return default");
        return defaultValue;
    }
    traceLine("return config Value");
    return *value;
}

globalOptionsC getGlobalOptions(const mzComStringC& appName)
{
    const TraceFrame frame([&] { return "getGlobalOptions appname'" + appName + "'"; });
    const ContextGuard context;
    const mzIDispatchC service = getService("iface.configservice");
    if (!service)
        return {};

    const mzIDispatchC configuration = callFor<mzIDispatchC>(service, "GetConfig").value_or(mzIDispatchC());
    if (appName.isEmpty())
        call(configuration, "Open");
    else
        call(configuration, "OpenWithConfigName", {appName});
    return configuration;
}

} // namespace ovarin::TRovCadComm
