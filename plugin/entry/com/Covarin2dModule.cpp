#include "plugin/entry/com/Covarin2dModule.h"

#include "libs/TRovCore/loader/base/TRovModuleAddressMapC.h"
#include "libs/platform/ComError.h"
#include "plugin/entry/com/Iovarin2d.h"
#include "plugin/entry/com/RegistryScript.h"
#include "plugin/entry/com/ResourceIds.h"

#include <atomic>

namespace ovarin {
namespace {

constexpr const wchar_t* kAppId = L"{7B8E1428-A925-4C2D-ACF0-E6856938E938}";

constexpr WORD kTypeLibraryMajor = 1;
constexpr WORD kTypeLibraryMinor = 0;
constexpr SYSKIND kSystem = sizeof(void*) == sizeof(std::uint64_t) ? SYS_WIN64 : SYS_WIN32;

std::atomic<ULONG> lockCount = 0;
bool perUser = false;

std::wstring ownFile()
{
    const std::u16string_view file = TRovGetThisModuleFileName();
    return {file.begin(), file.end()};
}

ComPtr<ITypeLib> typeLibrary()
{
    ComPtr<ITypeLib> library;
    throwIfFailed(LoadTypeLibEx(ownFile().c_str(), REGKIND_NONE, library.put()));
    return library;
}

RegistryScript registryScript()
{
    const HMODULE self = GetModuleHandleW(ownFile().c_str());
    const HRSRC resource = FindResourceW(self, MAKEINTRESOURCEW(OVARIN_REGISTRY_SCRIPT), L"REGISTRY");
    const void* bytes = resource ? LockResource(LoadResource(self, resource)) : nullptr;
    if (!bytes)
        throw ComError(HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND));
    return {std::string_view(static_cast<const char*>(bytes), SizeofResource(self, resource)),
            {{L"%APPID%", kAppId}, {L"%MODULE%", ownFile()}}};
}

HKEY hive()
{
    return perUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

/// The per-user forms are looked up by name, since the oldest systems that the hosts run on lack them.
template <class Function>
Function* formForHive(Function* forMachine, const char* forUser)
{
    if (!perUser)
        return forMachine;
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"oleaut32.dll"), forUser);
    if (!found)
        throw ComError(E_NOTIMPL);
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(found));
}

} // namespace

ULONG Covarin2dModule::Lock()
{
    return ++lockCount;
}

ULONG Covarin2dModule::Unlock()
{
    return --lockCount;
}

ULONG Covarin2dModule::GetLockCount()
{
    return lockCount;
}

ComPtr<IGlobalInterfaceTable> Covarin2dModule::globalInterfaceTable()
{
    // Never released: at unload COM may have been shut down already.
    static IGlobalInterfaceTable* const table = [] {
        void* created = nullptr;
        throwIfFailed(CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IGlobalInterfaceTable, &created));
        return static_cast<IGlobalInterfaceTable*>(created);
    }();
    return table;
}

ComPtr<ITypeInfo> Covarin2dModule::typeInfo(REFIID id)
{
    ComPtr<ITypeInfo> info;
    throwIfFailed(typeLibrary()->GetTypeInfoOfGuid(id, info.put()));
    return info;
}

void Covarin2dModule::registerPerUser()
{
    perUser = true;
}

void Covarin2dModule::RegisterServer()
{
    registryScript().add(hive());
    std::wstring file = ownFile();
    const auto record = formForHive(RegisterTypeLib, "RegisterTypeLibForUser");
    throwIfFailed(record(typeLibrary().get(), file.data(), nullptr));
}

void Covarin2dModule::UnregisterServer()
{
    registryScript().remove(hive());
    const auto unregister = formForHive(UnRegisterTypeLib, "UnRegisterTypeLibForUser");
    throwIfFailed(unregister(LIBID_ovarin2dLib, kTypeLibraryMajor, kTypeLibraryMinor, LOCALE_NEUTRAL, kSystem));
}

} // namespace ovarin
