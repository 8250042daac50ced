// The functions that an in-process COM server exports; see Exports.def.

#include "libs/platform/ComError.h"
#include "libs/platform/Guard.h"
#include "plugin/entry/com/Covarin2dModule.h"
#include "plugin/entry/com/Iovarin2d.h"
#include "plugin/entry/com/ovarin2d.h"
#include "plugin/shell/AppEventsHandler.h"
#include "plugin/support/IAutoCadPlugin.h"

using namespace ovarin;

namespace {

/// Turns what `step` raises into its code.
HRESULT resultOf(void (*step)())
{
    return guarded(E_FAIL, [step] {
        try {
            step();
            return S_OK;
        } catch (const ComError& error) {
            return error.code();
        }
    });
}

} // namespace

STDAPI DllCanUnloadNow()
{
    // The plug-in outlives its COM object for as long as a call into it waits for the user.
    const bool inUse =
        Covarin2dModule::GetLockCount() != 0 || IAutoCadPlugin::IsRunning() || AppEventsHandler::AnyExists();
    return inUse ? S_FALSE : S_OK;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    return classId == CLSID_ovarin2d ? ovarin2dClassObject().QueryInterface(id, object) : CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllRegisterServer()
{
    return resultOf(Covarin2dModule::RegisterServer);
}

STDAPI DllUnregisterServer()
{
    return resultOf(Covarin2dModule::UnregisterServer);
}

STDAPI DllInstall(BOOL install, const wchar_t* commandLine)
{
    if (commandLine && _wcsicmp(commandLine, L"user") == 0)
        Covarin2dModule::registerPerUser();
    if (!install)
        return DllUnregisterServer();

    const HRESULT result = DllRegisterServer();
    if (FAILED(result))
        DllUnregisterServer();
    return result;
}
