/*
 * Plays the engine that plug-in modules register with, as one object that answers for several
 * interfaces. Clients, modules and class factories register themselves, while the catalogue of
 * classes, running objects and the framework is filled through the setters. The registered modules
 * are started when a client connects and stopped once no client is left. Shared state is read and
 * changed under the lock, but modules and factories are called after it is released, on copies of
 * the lists.
 */
#include "standins/runtime/Engine.h"

#include "libs/TRovCore/api/mzIComFramework.h"
#include "libs/TRovCore/api/mzISystemMarshaller.h"
#include "standins/runtime/Faults.h"
#include "standins/runtime/LogService.h"
#include "standins/runtime/Marshaller.h"
#include "standins/runtime/Modules.h"
#include "standins/runtime/TextRules.h"
#include "standins/runtime/Translations.h"
#include "standins/runtime/Values.h"

#include <algorithm>
#include <utility>

namespace ovarin::standin {
namespace {

void note(const std::string& call)
{
    immortal<LogService>().noteEngineCall(call);
}

/// Empty when the key is not there.
template <class Map>
typename Map::mapped_type entryOf(const Map& map, const mzIIDS& key)
{
    // Returns a copy, so the result stays usable after the caller has given up the lock.
    const auto found = map.find(key);
    return found != map.end() ? found->second : typename Map::mapped_type();
}

} // namespace

// Each cast may give another address, so the pointer must match the interface asked for. A fault
// can hide some interfaces, but mzIUnknown is still answered when mzIComEngine is not.
mzIUnknown* Engine::interfaceFor(const mzIIDS& id)
{
    if (id == mzIUnknown::kId || (id == mzIComEngine::kId && !faults.has(Fault::EngineInterface)))
        return static_cast<mzIComEngine*>(this);
    if (id == mzIComEngineFactory::kId)
        return static_cast<mzIComEngineFactory*>(this);
    if (id == mzIComEngineROT::kId)
        return static_cast<mzIComEngineROT*>(this);
    if (id == mzIResourceRegistry::kId && !faults.has(Fault::Registries))
        return static_cast<mzIResourceRegistry*>(this);
    if (id == mzITranslationRegistry::kId && !faults.has(Fault::Registries))
        return static_cast<mzITranslationRegistry*>(this);
    return nullptr;
}

mzStatus Engine::queryInterface(const mzIIDS& id, mzComPtrC& out)
{
    out = interfaceFor(id);
    return statusOf(out.isValid());
}

std::uint32_t Engine::addRef()
{
    return ++references_;
}

// The count only checks that calls balance: reaching zero destroys nothing, and one release too
// many is refused.
std::uint32_t Engine::release()
{
    const std::uint32_t before = references_--;
    if (before == 0)
        refuse("the engine was released too often");
    return before - 1;
}

// Fails with an empty pointer as long as no framework has been set.
mzStatus Engine::getFramework(mzComPtrT<mzIComFramework>& framework)
{
    framework = mzComPtrT<mzIComFramework>(locked([&] { return catalogue_.framework; }));
    return statusOf(framework.isValid());
}

mzStatus Engine::connect(mzIComEngine** client, std::uint32_t flags)
{
    note("connect " + std::to_string(flags));
    // Tested before anything changes, so a failed connect leaves no client behind.
    if (faults.has(Fault::Connect))
        return kStatusFailed;

    // Adding the client and copying the list under one lock settles which modules this call
    // starts. They are started from the copy, after the lock is released.
    const auto modules = locked([&] {
        clients_.insert(client);
        return modules_;
    });
    for (mzComModuleStateS* module : modules)
        startModule(*module);
    return kStatusOk;
}

mzStatus Engine::disconnect(mzIComEngine** client)
{
    note("disconnect");
    const bool wasConnected = locked([&] { return clients_.erase(client) != 0; });
    // Only the last client to leave stops the modules: with two connected, the first disconnect
    // changes nothing for them. The modules stay registered for a later connect.
    if (!isRunning()) {
        for (mzComModuleStateS* module : locked([&] { return modules_; }))
            stopModule(*module);
    }
    return statusOf(wasConnected);
}

mzStatus Engine::registerModule(mzComModuleStateS* module)
{
    note("registerModule");
    locked([&] {
        if (std::ranges::count(modules_, module) != 0)
            refuse("a module was registered twice");
        modules_.push_back(module);
    });
    // A module that arrives while a client is connected starts at once; one that arrives earlier
    // waits for connect.
    if (isRunning())
        startModule(*module);
    return kStatusOk;
}

mzStatus Engine::unregisterModule(mzComModuleStateS* module)
{
    note("unregisterModule");
    // Taken off the list first, so that a connect from now on does not start it again.
    const bool wasRegistered = locked([&] { return std::erase(modules_, module) != 0; });
    stopModule(*module);
    return statusOf(wasRegistered);
}

// The id names the interface of the factory, not the class it makes, so only mzIClassFactory is
// accepted. On failure the cookie is left unwritten.
mzStatus Engine::registerClassObject(const mzIIDS& id, mzIUnknown* factory, std::uint32_t flags, std::uint32_t* cookie)
{
    note("registerClassObject " + std::string(id.content()) + " " + std::to_string(flags));
    const mzComPtrT<mzIClassFactory> classFactory{mzComPtrC(factory)};
    if (id != mzIClassFactory::kId || !classFactory)
        return kStatusFailed;

    // Counting on, instead of using the number of factories, keeps a revoked cookie from being
    // given out again.
    const std::lock_guard lock(mutex_);
    *cookie = ++lastCookie_;
    factories_[*cookie] = classFactory;
    return kStatusOk;
}

mzStatus Engine::revokeClassObject(std::uint32_t cookie)
{
    note("revokeClassObject");
    // The extracted entry lives until the end of the statement, so the factory is let go after the
    // lock is released. An unknown cookie yields an empty entry and a failure.
    return statusOf(!locked([&] { return factories_.extract(cookie); }).empty());
}

mzComPtrC Engine::createObject(const mzIIDS& classId)
{
    // The catalogue comes first, so a class set there takes precedence over the marshaller and
    // over registered factories.
    if (const auto create = locked([&] { return entryOf(catalogue_.classes, classId); }))
        return create();
    if (classId == mzISystemMarshaller::kId)
        return faults.has(Fault::Marshaller) ? mzComPtrC() : createMarshaller();

    // Asks each factory in turn, since a registration does not say which classes it can make. The
    // copied list keeps a factory alive even if it is revoked meanwhile.
    for (const auto& [cookie, factory] : locked([&] { return factories_; })) {
        if (mzComPtrT<mzIUnknown> object; factory->createInstance(nullptr, classId, object) == kStatusOk)
            return object.iface();
    }
    return {};
}

mzStatus Engine::createInstance(mzIUnknown* outer, const mzIIDS& classId, mzComPtrC& out)
{
    // Aggregation is not supported: any outer object makes the call fail with an empty pointer.
    out = outer == nullptr ? createObject(classId) : mzComPtrC();
    return statusOf(out.isValid());
}

mzStatus Engine::getObject(const mzIIDS& name, const mzIIDS& interfaceId, std::uint32_t, mzComPtrC& out)
{
    const mzComPtrC object = locked([&] { return entryOf(catalogue_.runningObjects, name); });
    // Fails both for an unknown name and for an object that lacks the interface.
    return object ? object->queryInterface(interfaceId, out) : kStatusFailed;
}

mzStatus Engine::registerResource(const mzResourceBundleS* bundle)
{
    note("registerResource");
    translations().addBundle(bundle);
    return kStatusOk;
}

mzStatus Engine::unregisterResource(const mzResourceBundleS* bundle)
{
    note("unregisterResource");
    translations().removeBundle(bundle);
    return kStatusOk;
}

mzStatus Engine::registerTranslator(const mzStringHandle& setName)
{
    note("registerTranslator " + toLatin1(strings()[setName]));
    translations().addSet(strings()[setName]);
    return kStatusOk;
}

void Engine::setRunningObject(const mzIIDS& name, mzComPtrC object)
{
    // After the swap the parameter holds the previous object, which is released when the function
    // returns and the lock is free. The two setters below work the same way.
    locked([&] { std::swap(catalogue_.runningObjects[name], object); });
}

void Engine::setClass(const mzIIDS& name, std::function<mzComPtrC()> create)
{
    locked([&] { std::swap(catalogue_.classes[name], create); });
}

void Engine::setFramework(mzComPtrC framework)
{
    locked([&] { std::swap(catalogue_.framework, framework); });
}

void Engine::reset()
{
    // Hands the old catalogue out of the lock before it is destroyed. Clients, modules and
    // factories stay registered.
    locked([&] { return std::exchange(catalogue_, {}); });
}

bool Engine::isRunning() const
{
    return locked([&] { return !clients_.empty(); });
}

std::size_t Engine::registrationCount() const
{
    // Leaves out the catalogue and the translator sets. One client, one module, two factories and
    // three bundles give 7.
    return locked([&] { return clients_.size() + modules_.size() + factories_.size(); }) + translations().bundleCount();
}

} // namespace ovarin::standin
