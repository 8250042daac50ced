#include "libs/TRovCore/loader/values/Services.h"

#include "libs/TRovCore/api/mzIPathService.h"
#include "libs/TRovCore/api/mzIResolverService.h"
#include "libs/TRovCore/api/mzIVariantService.h"
#include "libs/TRovCore/loader/library/Loader.h"
#include "libs/TRovCore/loader/values/Fallbacks.h"

#include <type_traits>

namespace ovarin {
namespace {

/// One service of the runtime library. It is fetched once and never released; racing threads store the same pointer.
template <class Service>
class ServiceCache {
public:
    /// Without `fallback`, a missing service is reported to the user.
    constexpr explicit ServiceCache(const char* exportName, Service& (*fallback)() = nullptr)
        : exportName_(exportName), fallback_(fallback)
    {}

    Service* get()
    {
        Service* const known = service_.load(std::memory_order_acquire);
        if (known == nullptr)
            return fetch();
        // A built-in service outlives the libraries. It never takes over from theirs, whose handles mean nothing to it.
        const bool gone = mzComLibrariesAreFreed() && (fallback_ == nullptr || known != &fallback_());
        return gone ? nullptr : known;
    }

private:
    Service* fetch()
    {
        Service* service = nullptr;
        const bool usable = std::is_same_v<Service, mzIStringService> || runtimeOwnsStrings();
        if (usable && mzComGetCoreProc(exportName_, &export_))
            reinterpret_cast<mzStatus (*)(Service**)>(export_.load())(&service);
        if (service == nullptr && fallback_ != nullptr)
            service = &fallback_();

        if (service != nullptr)
            service_.store(service, std::memory_order_release);
        else
            reportMissingService(exportName_);
        return service;
    }

    const char* exportName_;
    Service& (*fallback_)();
    ExportCache export_{nullptr};
    std::atomic<Service*> service_{nullptr};
};

constinit ServiceCache<mzILogService> logCache("getLogService", loggerFallback);
constinit ServiceCache<mzIStringService> stringCache("getStringService", stringFallback);
constinit ServiceCache<mzIVariantService> variantCache("getVariantService");
constinit ServiceCache<mzIVariantArrayService> variantArrayCache("getVariantArrayService");
constinit ServiceCache<mzIPathService> pathCache("getPathService");
constinit ServiceCache<mzIResolverService> resolverCache("getResolverService");

} // namespace

bool runtimeOwnsStrings()
{
    const mzIStringService* const service = stringCache.get();
    return service != nullptr && service != &stringFallback();
}

mzILogService& logService()
{
    mzILogService* const service = logCache.get();
    return service != nullptr ? *service : loggerFallback();
}

template <>
mzIStringService* runtimeService()
{
    return stringCache.get();
}

template <>
mzIVariantService* runtimeService()
{
    return variantCache.get();
}

template <>
mzIVariantArrayService* runtimeService()
{
    return variantArrayCache.get();
}

template <>
mzIPathService* runtimeService()
{
    return pathCache.get();
}

template <>
mzIResolverService* runtimeService()
{
    return resolverCache.get();
}

} // namespace ovarin
