#include "libs/TRovCore/loader/engine/Engine.h"

#include "libs/TRovCore/api/mzIClassFactory.h"
#include "libs/TRovCore/api/mzIDispatch.h"
#include "libs/TRovCore/api/mzISystemMarshaller.h"
#include "libs/TRovCore/loader/base/ExitCleanup.h"
#include "libs/TRovCore/loader/base/mzCriticalSectionObjectC.h"
#include "libs/TRovCore/loader/engine/mzComServerStateEventC.h"
#include "libs/TRovCore/loader/library/Loader.h"
#include "libs/TRovCore/loader/values/Services.h"
#include "libs/platform/Guard.h"

namespace ovarin {
namespace {

constexpr std::uint32_t kClassObjectFlags = 1;

/// Guards the four variables below it. Listeners come back for the engine while it is held.
constinit mzCriticalSectionObjectC engineLock;
/// Holds one reference. A plain pointer, because the engine is given its address and it outlives the static objects.
constinit mzIComEngine* engine = nullptr;
constinit bool connected = false;
constinit std::uint32_t useCount = 0;
constinit bool releaseAtExitRegistered = false;

/// Empty when the export is missing or fails, or what it gives is no engine.
mzComPtrT<mzIComEngine> loadEngine()
{
    static constinit ExportCache getEngineRemote{nullptr};
    if (!runtimeOwnsStrings() || !mzComGetCoreProc("mzComGetEngineRemote", &getEngineRemote))
        return {};

    mzIComEngine* given = nullptr;
    const mzStatus status = reinterpret_cast<mzStatus (*)(mzIComEngine**)>(getEngineRemote.load())(&given);
    const mzComPtrC object(static_cast<mzIUnknown*>(given));
    if (given != nullptr)
        given->release();
    return status == kStatusOk ? mzComPtrT<mzIComEngine>(object) : mzComPtrT<mzIComEngine>();
}

/// Returns whether there was an engine.
bool releaseEngine()
{
    const mzComCriticalSectionLock lock(engineLock);
    if (engine == nullptr)
        return false;

    // A reference of our own, because `disconnect` may write to the pointer whose address it gets.
    const mzComPtrT<mzIComEngine> leaving(engine);
    const ScopeExit forget([&] {
        engine = nullptr;
        connected = false;
        leaving->release();
    });
    leaving->unregisterModule(&mzComModuleState());
    leaving->disconnect(&engine);
    return true;
}

mzStatus queryInto(const mzComPtrC& object, const mzIIDS& interfaceId, mzComPtrC& out)
{
    return object ? object->queryInterface(interfaceId, out) : kStatusFailed;
}

} // namespace

mzStatus mzComGetEngine(mzComPtrT<mzIComEngine>& out)
{
    mzComCriticalSectionLock lock(engineLock);
    if (engine != nullptr) {
        out = engine;
        return kStatusOk;
    }

    out = loadEngine();
    if (!out)
        return kStatusFailed;
    if (!releaseAtExitRegistered) {
        TRovRegisterExitCleanup([] { guarded(releaseEngine); }, ExitPriority::engine);
        releaseAtExitRegistered = true;
    }
    engine = out.iface();
    engine->addRef();

    lock.release();
    out->registerModule(&mzComModuleState());
    return kStatusOk;
}

std::int32_t mzComInitialize(std::uint32_t flags)
{
    const mzComCriticalSectionLock lock(engineLock);
    ++useCount;
    if (connected)
        return kStatusOk;

    mzComPtrT<mzIComEngine> loaded;
    if (mzComGetEngine(loaded) != kStatusOk)
        return kStatusFailed;
    const mzStatus status = loaded->connect(&engine, flags);
    connected = status == kStatusOk;
    return static_cast<std::int32_t>(status);
}

std::int32_t mzComUninitialize()
{
    const mzComCriticalSectionLock lock(engineLock);
    if (useCount > 1) {
        --useCount;
        return kStatusFailed;
    }
    useCount = 0;
    return releaseEngine() ? kStatusOk : kStatusFailed;
}

mzStatus mzComCreateInstanceByName(const char* className, const mzIIDS& interfaceId, mzComPtrC& out)
{
    const auto factory = mzComQueryEngine<mzIComEngineFactory>();
    mzComPtrC object;
    const mzStatus status = factory ? factory->createInstance(nullptr, className, object) : kStatusFailed;
    return status == kStatusOk ? queryInto(object, interfaceId, out) : status;
}

mzStatus mzComGetRunningObjectByName(const char* name, const mzIIDS& interfaceId, std::uint32_t flags, mzComPtrC& out)
{
    const auto table = mzComQueryEngine<mzIComEngineROT>();
    return table ? table->getObject(name != nullptr ? name : kEmptyIID, interfaceId, flags, out) : kStatusFailed;
}

mzStatus mzComGetRunningObjectDispatch(const char* name, const mzIIDS& interfaceId, std::uint32_t flags,
                                       mzComPtrT<mzIDispatch>& out)
{
    mzComPtrC object;
    const mzStatus status = mzComGetRunningObjectByName(name, interfaceId, flags, object);
    return status == kStatusOk ? queryInto(object, mzIDispatch::kId, out) : status;
}

mzStatus mzComRegisterClassObject(mzIUnknown* factory, std::uint32_t* cookie)
{
    mzComPtrC unknown;
    unknown.assignUnknown(factory);
    if (!unknown)
        return kStatusFailed;
    const auto registry = mzComQueryEngine<mzIComEngineFactory>();
    if (!registry)
        return kStatusFailed;
    return registry->registerClassObject(mzIClassFactory::kId, unknown.iface(), kClassObjectFlags, cookie);
}

mzStatus mzComRevokeClassObject(std::uint32_t cookie)
{
    const auto registry = mzComQueryEngine<mzIComEngineFactory>();
    return registry ? registry->revokeClassObject(cookie) : kStatusFailed;
}

mzStatus mzComSetSystemMarshallerMode(std::uint32_t mode)
{
    mzComPtrT<mzISystemMarshaller> marshaller;
    if (mzComCreateInstanceByName("mzISystemMarshaller", mzISystemMarshaller::kId, marshaller) == kStatusOk &&
        marshaller)
        marshaller->setMode(mode);
    return kStatusOk;
}

} // namespace ovarin
