#include "libs/TRovCore/loader/proxy/proxyFactoryC.h"

#include "libs/TRovCore/loader/base/TRovModuleAddressMapC.h"
#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/TRovCore/loader/proxy/ProxyNames.h"
#include "libs/TRovCore/loader/values/mzComStringC.h"
#include "libs/platform/Guard.h"

namespace ovarin {
namespace {

constexpr std::uint32_t kFactoryPriority = 100;

/// Holds a reference until the engine stops. A holder would drop it with the static objects, which at unload is before
/// the engine is stopped, and leave the factory registered.
proxyFactoryC* currentFactory = nullptr;

} // namespace

proxyFactoryC::proxyFactoryC() : mzComServerStateEventC(kFactoryPriority) {}

proxyFactoryC& proxyFactoryC::instance()
{
    if (currentFactory == nullptr) {
        currentFactory = new proxyFactoryC;
        currentFactory->addRef();
        currentFactory->init();
    }
    return *currentFactory;
}

void proxyFactoryC::registerClass(const proxyClassDescS& description)
{
    const std::lock_guard lock(mutex_);
    if (classCounter_ != nullptr)
        ++*classCounter_;
    if (description.classId != nullptr)
        classes_[detail::foldedName(description.classId)] = &description;
    for (const proxyClassDescS* base : description.bases)
        registerClass(*base);
}

mzStatus proxyFactoryC::createInstance(mzIUnknown* outer, const mzIIDS& classId, mzComPtrT<mzIUnknown>& out)
{
    if (outer != nullptr || !classId.isName())
        return kStatusFailed;

    return guarded(kStatusFailed, [&] {
        const std::string key = detail::foldedName(classId.content());
        const proxyClassDescS* description = findClass(key);
        if (description == nullptr || description->create == nullptr)
            return kStatusFailed;

        const bool shared = (description->factoryFlags & proxyClassDescS::kSharedInstance) != 0;
        const mzComPtrC object = shared ? sharedInstance(key, *description) : description->create();
        out.assignUnknown(object.iface());
        return out ? kStatusOk : kStatusFailed;
    });
}

mzStatus proxyFactoryC::enumerateClasses(mzIClassReporter* reporter, std::atomic<std::uint32_t>* counter)
{
    return guarded(kStatusFailed, [&] {
        const std::lock_guard lock(mutex_);
        classCounter_ = counter;
        for (const auto& [key, description] : classes_) {
            const auto address = reinterpret_cast<std::uintptr_t>(description->create);
            reporter->report(this, key.c_str(), TRovModuleAddressMapC::instance().fileOfAddress(address));
        }
        return kStatusOk;
    });
}

mzStatus proxyFactoryC::serverInit()
{
    guarded([&] {
        // A factory that is made while the engine walks its listeners may hear of the start twice.
        const std::lock_guard lock(mutex_);
        std::uint32_t cookie = 0;
        if (!cookie_ && mzComRegisterClassObject(this, &cookie) == kStatusOk)
            cookie_ = cookie;
    });
    return kStatusOk;
}

mzStatus proxyFactoryC::serverDone()
{
    if (currentFactory == this) {
        guarded([&] { withdraw(); });
        currentFactory = nullptr;
        release();
    }
    return kStatusOk;
}

const proxyClassDescS* proxyFactoryC::findClass(const std::string& key)
{
    const std::lock_guard lock(mutex_);
    const auto found = classes_.find(key);
    return found != classes_.end() ? found->second : nullptr;
}

mzComPtrC proxyFactoryC::sharedInstance(const std::string& key, const proxyClassDescS& description)
{
    std::unique_lock lock(mutex_);
    if (const auto found = sharedInstances_.find(key); found != sharedInstances_.end())
        return found->second;

    // The object is made outside the lock. When two threads do so at once, the first to come back wins.
    lock.unlock();
    const mzComPtrT<mzIDispatch> created(description.create());
    if (!created)
        return {};
    lock.lock();
    return sharedInstances_.try_emplace(key, created).first->second;
}

void proxyFactoryC::withdraw()
{
    const std::lock_guard lock(mutex_);
    classCounter_ = nullptr;
    sharedInstances_.clear();
    if (cookie_)
        mzComRevokeClassObject(*cookie_);
}

} // namespace ovarin
