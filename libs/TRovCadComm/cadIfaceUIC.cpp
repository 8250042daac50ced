#include "libs/TRovCadComm/cadIfaceUIC.h"

#include "libs/TRovCadComm/ServiceCall.h"
#include "libs/TRovCadComm/contextC.h"
#include "libs/TRovCore/loader/trace/Trace.h"

namespace ovarin::TRovCadComm {

bool menuItemC::isSeparator() const
{
    return valueAs<bool>(get().getProperty("Separator")).value_or(false);
}

int menuItemC::getKey() const
{
    const mzComVariantC key = get().getProperty("Key");
    return key.isInt() ? valueAs<int>(key).value_or(0) : 0;
}

mzComStringC menuItemC::text(const char* property) const
{
    return get().getProperty(property).toStringValue();
}

int menuListC::count() const
{
    return callQuietly<int>(get(), "Count");
}

menuItemC menuListC::item(int index) const
{
    return callQuietly<mzIDispatchC>(get(), "Item", {index});
}

menuListC cadIfaceUIC::getMenuListForEnvironment(const mzComStringC& environment) const
{
    return callFor<mzIDispatchC>(get(), "GetMenuListForEnvironment", {environment}).value_or(mzIDispatchC());
}

bool cadIfaceUIC::executeMenuItem(int key) const
{
    const TraceFrame frame("executeMenuItem");
    const ContextGuard context;
    return call(get(), "ExecuteMenu", {key}).has_value();
}

bool cadIfaceUIC::testMenuItem(int key, const mzComStringC& environment) const
{
    const TraceFrame frame("testMenuItem");
    const ContextGuard context;
    const auto answer = call(get(), "TestMenu", {key, environment});
    return answer && valueAs<bool>(*answer).value_or(false);
}

mzComStringC cadIfaceUIC::text(const char* method) const
{
    return get()._invoke(method).toString();
}

mzIDispatchC getMenuService()
{
    return getService("iface.menuservice");
}

cadIfaceUIC getCadIfaceUI()
{
    const ContextGuard context;
    const auto menu = callFor<mzIDispatchC>(getMenuService(), "GetMenu");
    if (!menu || !callFor<int>(*menu, "Open").has_value())
        return {};
    return *menu;
}

} // namespace ovarin::TRovCadComm
