#pragma once

#include "libs/TRovCore/api/mzIClassFactory.h"
#include "libs/TRovCore/loader/component/defMZCOMWrapperNewT.h"
#include "libs/TRovCore/loader/engine/mzComServerStateEventC.h"
#include "libs/TRovCore/loader/proxy/proxyClassDescS.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace ovarin {

/// The module's registry of proxy classes, and its class factory towards the engine.
/// It registers with the engine when that starts, and withdraws and ends when it stops.
class proxyFactoryC final : public defMZCOMWrapperNewT<mzIClassFactory>, private mzComServerStateEventC {
public:
    /// The factory of this run of the engine. The first call belongs to the thread that starts the engine.
    static proxyFactoryC& instance();

    /// Adds the class and its bases. Only those with a class identifier are reported and can be created.
    void registerClass(const proxyClassDescS& description);

    /// Serves named identifiers, whatever their case, and no outer object.
    mzStatus createInstance(mzIUnknown* outer, const mzIIDS& classId, mzComPtrT<mzIUnknown>& out) override;
    mzStatus enumerateClasses(mzIClassReporter* reporter, std::atomic<std::uint32_t>* counter) override;

private:
    proxyFactoryC();

    mzStatus serverInit() override;
    mzStatus serverDone() override;

    const proxyClassDescS* findClass(const std::string& key);
    mzComPtrC sharedInstance(const std::string& key, const proxyClassDescS& description);
    void withdraw();

    std::recursive_mutex mutex_;
    std::optional<std::uint32_t> cookie_;
    /// The engine's; null until it has asked for the classes.
    std::atomic<std::uint32_t>* classCounter_ = nullptr;
    // The keys are class identifiers in lower case.
    std::map<std::string, const proxyClassDescS*> classes_;
    std::map<std::string, mzComPtrT<mzIDispatch>> sharedInstances_;
};

} // namespace ovarin
