#pragma once

#include "libs/TRovCore/api/Registries.h"
#include "libs/TRovCore/api/mzIClassFactory.h"
#include "libs/TRovCore/api/mzIComEngine.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace ovarin::standin {

/// The engine runs, for every registered module, while at least one client is connected. It has no objects of its own
/// but the marshaller: the catalogue is put in from outside. It holds no lock while it calls out.
class Engine final : public mzIComEngine,
                     public mzIComEngineFactory,
                     public mzIComEngineROT,
                     public mzIResourceRegistry,
                     public mzITranslationRegistry {
public:
    mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) override;
    std::uint32_t addRef() override;
    std::uint32_t release() override;

    mzStatus getFramework(mzComPtrT<mzIComFramework>& framework) override;
    mzStatus connect(mzIComEngine** client, std::uint32_t flags) override;
    mzStatus disconnect(mzIComEngine** client) override;
    mzStatus registerModule(mzComModuleStateS* module) override;
    mzStatus unregisterModule(mzComModuleStateS* module) override;

    mzStatus registerClassObject(const mzIIDS& id, mzIUnknown* factory, std::uint32_t flags,
                                 std::uint32_t* cookie) override;
    mzStatus revokeClassObject(std::uint32_t cookie) override;
    mzStatus createInstance(mzIUnknown* outer, const mzIIDS& classId, mzComPtrC& out) override;

    mzStatus getObject(const mzIIDS& name, const mzIIDS& interfaceId, std::uint32_t flags, mzComPtrC& out) override;

    mzStatus registerResource(const mzResourceBundleS* bundle) override;
    mzStatus unregisterResource(const mzResourceBundleS* bundle) override;
    mzStatus registerTranslator(const mzStringHandle& setName) override;

    void setRunningObject(const mzIIDS& name, mzComPtrC object);
    void setClass(const mzIIDS& name, std::function<mzComPtrC()> create);
    void setFramework(mzComPtrC framework);
    /// Takes back what these three have set.
    void reset();

    bool isRunning() const;
    std::size_t referenceCount() const { return references_; }
    std::size_t registrationCount() const;

private:
    struct Catalogue {
        std::map<mzIIDS, mzComPtrC> runningObjects;
        std::map<mzIIDS, std::function<mzComPtrC()>> classes;
        mzComPtrC framework;
    };

    /// What `access` returns, under the lock. A value taken out of the tables is thus released outside it.
    template <class Access>
    auto locked(Access access) const
    {
        const std::lock_guard lock(mutex_);
        return access();
    }

    mzIUnknown* interfaceFor(const mzIIDS& id);
    mzComPtrC createObject(const mzIIDS& classId);

    mutable std::mutex mutex_;
    std::atomic<std::uint32_t> references_{0};
    std::set<mzIComEngine**> clients_;
    std::vector<mzComModuleStateS*> modules_;
    std::map<std::uint32_t, mzComPtrT<mzIClassFactory>> factories_;
    std::uint32_t lastCookie_ = 0;
    Catalogue catalogue_;
};

} // namespace ovarin::standin
