#include "libs/TRovCadComm/Dialogs.h"

#include "libs/TRovCadComm/Framework.h"
#include "libs/TRovCadComm/ServiceCall.h"
#include "libs/TRovCadComm/cadIfaceUIC.h"
#include "libs/TRovCadComm/contextC.h"
#include "libs/TRovCore/loader/trace/Trace.h"

namespace ovarin::TRovCadComm {

mzComStringC translateResourceText(const mzComStringC& input, const mzComStringC& translationSet)
{
    return traced("translateResourceText(input)", [&] {
        const ContextGuard context;
        traceLine([&] { return "Input :" + input; });
        return callFor<mzComStringC>(getMenuService(), "TranslateResourceText", {input, translationSet}).value_or("");
    });
}

mzComStringC openFileDialog(const mzComStringC& first, const mzComStringC& filter, const mzComStringC& third)
{
    const TraceFrame frame("openFileDialog");
    const mzIDispatchC service = getService("iface.commservice");
    if (!service)
        return {};
    return callFor<mzComStringC>(service, "openFileDialog", {first, filter, third}).value_or("");
}

bool setUIParentWindow(platform::WindowHandle window)
{
    const TraceFrame frame("setUIParentWindow");
    const auto framework = getFramework();
    if (!framework)
        return false;
    framework->setDialogParent(reinterpret_cast<void*>(static_cast<std::intptr_t>(window)));
    return true;
}

} // namespace ovarin::TRovCadComm
