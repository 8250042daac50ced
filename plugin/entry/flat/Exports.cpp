#include "plugin/entry/flat/Exports.h"

#include "libs/platform/Guard.h"
#include "plugin/support/IAutoCadPlugin.h"
#include "plugin/support/IUIManager.h"
#include "plugin/support/ManagerSlot.h"

namespace ovarin {
namespace {

// In a slot: at unload it is too late for a shut-down, which calls the host and the catalogue.
constinit ManagerSlot<std::shared_ptr<IAutoCadPlugin>> owner;

/// Null while the plug-in does not run. The caller's copy puts a shut-down off.
std::shared_ptr<IAutoCadPlugin> thePlugin()
{
    return owner.get() ? *owner.get() : nullptr;
}

} // namespace
} // namespace ovarin

using namespace ovarin;

HRESULT ovarinCreate(IDispatch* hostApplication)
{
    return guarded(E_FAIL, [&] {
        const auto plugin = IAutoCadPlugin::Create(hostApplication);
        if (!plugin)
            return S_FALSE;
        owner.create(plugin);
        return S_OK;
    });
}

void ovarinDelete()
{
    guarded([] { owner.destroy(); });
}

HRESULT ovarinExecuteCommand(std::int32_t key)
{
    return guarded(E_FAIL, [&] {
        const auto plugin = thePlugin();
        return plugin && plugin->GetUIManager()->ExecuteCommand(key) ? S_OK : S_FALSE;
    });
}
