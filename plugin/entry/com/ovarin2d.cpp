#include "plugin/entry/com/ovarin2d.h"

#include "libs/platform/Guard.h"
#include "plugin/entry/com/Covarin2dModule.h"
#include "plugin/entry/com/Iovarin2d.h"
#include "plugin/support/IAutoCadPlugin.h"

#include <algorithm>
#include <initializer_list>

namespace ovarin {
namespace {

/// `QueryInterface` of an object whose interfaces all share one table.
HRESULT answerQuery(IUnknown& self, std::initializer_list<IID> interfaces, REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (std::ranges::find(interfaces, id) == interfaces.end())
        return E_NOINTERFACE;
    self.AddRef();
    *object = &self;
    return S_OK;
}

/// Owns the plug-in object. It lives in the host's apartment, so only that thread calls it.
class ovarin2d final : public Iovarin2d {
public:
    ovarin2d() : typeInfo_(Covarin2dModule::typeInfo(IID_Iovarin2d)) { Covarin2dModule::Lock(); }

    HRESULT STDMETHODCALLTYPE Init(IDispatch* application) override
    {
        if (!plugin_)
            guarded([&] { plugin_ = IAutoCadPlugin::Create(application); });
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE CallBack(LONG* key) override
    {
        if (!key)
            return E_POINTER;
        // The command can wait in a pick, during which the host may let go of this object.
        if (const auto plugin = plugin_)
            guarded([&] { plugin->CallBack(*key); });
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        return answerQuery(*this, {IID_IUnknown, IID_IDispatch, IID_Iovarin2d}, id, object);
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG remaining = --references_;
        if (remaining == 0) {
            delete this;
            Covarin2dModule::Unlock();
        }
        return remaining;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override
    {
        if (!info)
            return E_POINTER;
        *info = index == 0 ? ComPtr(typeInfo_).detach() : nullptr;
        return *info ? S_OK : DISP_E_BADINDEX;
    }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* members) override
    {
        return typeInfo_->GetIDsOfNames(names, count, members);
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                                     EXCEPINFO* exception, UINT* argumentError) override
    {
        const ComPtr<ovarin2d> keepAlive(this);
        return typeInfo_->Invoke(static_cast<Iovarin2d*>(this), member, flags, arguments, result, exception,
                                 argumentError);
    }

private:
    ULONG references_ = 0;
    ComPtr<ITypeInfo> typeInfo_;
    std::shared_ptr<IAutoCadPlugin> plugin_;
};

class ClassFactory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        return answerQuery(*this, {IID_IUnknown, IID_IClassFactory}, id, object);
    }

    // A reference to the class object keeps the library loaded.
    ULONG STDMETHODCALLTYPE AddRef() override { return Covarin2dModule::Lock(); }
    ULONG STDMETHODCALLTYPE Release() override { return Covarin2dModule::Unlock(); }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        return guarded(E_FAIL, [&] { return ComPtr<ovarin2d>(new ovarin2d)->QueryInterface(id, object); });
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override
    {
        if (lock)
            Covarin2dModule::Lock();
        else
            Covarin2dModule::Unlock();
        return S_OK;
    }
};

} // namespace

IClassFactory& ovarin2dClassObject()
{
    static ClassFactory factory;
    return factory;
}

} // namespace ovarin
