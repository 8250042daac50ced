#include "plugin/entry/flat/Exports.h"

#include "libs/platform/Guard.h"
#include "plugin/support/IAutoCadPlugin.h"
#include "plugin/support/IUIManager.h"

namespace ovarin {
namespace {

// No smart pointer: at unload it is too late for a shut-down, which calls the host and the catalogue.
IAutoCadPlugin* thePlugin = nullptr;

IUIManager* uiManager()
{
    return thePlugin ? thePlugin->GetUIManager() : nullptr;
}

} // namespace
} // namespace ovarin

using namespace ovarin;

HRESULT ovarinCreate(IDispatch* hostApplication)
{
    return guarded(E_FAIL, [&] {
        if (thePlugin)
            return S_FALSE;
        thePlugin = IAutoCadPlugin::Create(hostApplication).release();
        return thePlugin ? S_OK : S_FALSE;
    });
}

void ovarinDelete()
{
    guarded([] { delete std::exchange(thePlugin, nullptr); });
}

HRESULT ovarinExecuteCommand(std::int32_t key)
{
    return guarded(E_FAIL, [&] { return uiManager() && uiManager()->ExecuteCommand(key) ? S_OK : S_FALSE; });
}
