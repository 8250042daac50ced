// A COM server through which a script gets the stand-in host, with the stand-in catalogue behind it.

#include "libs/platform/Guard.h"
#include "libs/platform/Text.h"
#include "libs/platform/Variant.h"
#include "standins/catalogue/Catalogue.h"
#include "standins/host/Host.h"

#include <nlohmann/json.hpp>

#include <array>

namespace ovarin::standin {
namespace {

/// Its own class object, and its only instance. The stand-ins live as long as it is referenced.
class ScriptStage final : public IDispatch, public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        *object = nullptr;
        if (id == IID_IClassFactory)
            *object = static_cast<IClassFactory*>(this);
        else if (id == IID_IUnknown || id == IID_IDispatch)
            *object = static_cast<IDispatch*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG remaining = --references_;
        if (remaining == 0)
            delete this;
        return remaining;
    }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID id, void** object) override
    {
        return QueryInterface(id, object);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* member) override
    {
        for (*member = 0; *member < std::ssize(kProperties); ++*member) {
            if (_wcsicmp(*names, kProperties[*member]) == 0)
                return S_OK;
        }
        return DISP_E_UNKNOWNNAME;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                     UINT*) override
    {
        return guarded(E_FAIL, [&] {
            *result = property(kProperties.at(member)).detach();
            return S_OK;
        });
    }

private:
    static constexpr std::array kProperties{L"Application", L"ImportKey", L"Requests", L"HeldObjects"};

    Variant property(std::wstring_view name) const
    {
        if (name == L"Application")
            return Variant(host_.application().get());
        if (name == L"ImportKey")
            return Variant(std::int32_t{catalogue_.keyOfCommand("GaldrixMgr2d").value()});
        if (name == L"Requests")
            return Variant(platform::fromUtf8(catalogue_.report()["requests"].dump()));
        return Variant(static_cast<std::int32_t>(host_.liveObjects() + catalogue_.liveObjects().size()));
    }

    ULONG references_ = 0;
    Host host_;
    Catalogue catalogue_;
};

} // namespace
} // namespace ovarin::standin

STDAPI DllGetClassObject(REFCLSID, REFIID id, void** object)
{
    using namespace ovarin;
    return guarded(E_FAIL, [&] { return ComPtr(new standin::ScriptStage)->QueryInterface(id, object); });
}
