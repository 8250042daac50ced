#include "standins/scenario/ComClient.h"

#include "libs/platform/ComError.h"
#include "libs/platform/Variant.h"

namespace ovarin::standin {
namespace {

// Spelled out, not shared with the plug-in: the host's loader knows the class by this value alone.
constexpr CLSID kPluginClass{0x559B8A3F, 0x2D48, 0x4D4C, {0x81, 0x60, 0xE7, 0xBD, 0x2F, 0xE2, 0x28, 0x3E}};

using GetClassObject = decltype(DllGetClassObject);
using CanUnloadNow = decltype(DllCanUnloadNow);

/// Keeps the thread in a single-threaded apartment.
class Apartment {
public:
    Apartment() { throwIfFailed(CoInitialize(nullptr)); }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    ~Apartment() { CoUninitialize(); }
};

class DispatchClient final : public ComClient {
public:
    DispatchClient(GetClassObject* getClassObject, CanUnloadNow* canUnloadNow) : canUnloadNow_(canUnloadNow)
    {
        ComPtr<IClassFactory> factory;
        throwIfFailed(getClassObject(kPluginClass, IID_IClassFactory, reinterpret_cast<void**>(factory.put())));
        throwIfFailed(factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(object_.put())));
    }

    void init(IDispatch* hostApplication) override { call(L"Init", Variant(hostApplication).get()); }

    void callBack(std::int32_t key) override
    {
        Variant value(key);
        call(L"CallBack", value.reference());
    }

    void release() override { object_.reset(); }
    bool canUnloadNow() const override { return canUnloadNow_ != nullptr && canUnloadNow_() == S_OK; }

private:
    void call(std::wstring method, VARIANT argument) const
    {
        LPOLESTR name = method.data();
        DISPID id = 0;
        throwIfFailed(object_->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id));
        DISPPARAMS arguments{&argument, nullptr, 1, 0};
        throwIfFailed(
            object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &arguments, nullptr, nullptr, nullptr));
    }

    Apartment apartment_;
    CanUnloadNow* canUnloadNow_;
    ComPtr<IDispatch> object_;
};

} // namespace

std::unique_ptr<ComClient> ComClient::connect(const platform::Library& library)
{
    auto* getClassObject = library.find<GetClassObject>("DllGetClassObject");
    if (getClassObject == nullptr)
        return nullptr;
    return std::make_unique<DispatchClient>(getClassObject, library.find<CanUnloadNow>("DllCanUnloadNow"));
}

} // namespace ovarin::standin
