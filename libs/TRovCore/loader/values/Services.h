#pragma once

#include "libs/TRovCore/api/mzILogService.h"

#include <utility>

namespace ovarin {

class mzIPathService;
class mzIResolverService;
class mzIStringService;
class mzIVariantArrayService;
class mzIVariantService;

/// False when the built-in string service stands in. The catalogue's libraries would crash on its handles, so all
/// their other services and the engine then count as missing.
bool runtimeOwnsStrings();

/// The runtime's log service, or a built-in one that discards everything.
mzILogService& logService();

/// The service with that interface, fetched on first use.
///
/// Without the runtime's string service a built-in one stands in. Any other that is missing is reported to the user,
/// on every attempt, and is null. Once the runtime library has been given up at unload, all are null without a word.
template <class Service>
Service* runtimeService() = delete;
template <>
mzIStringService* runtimeService();
template <>
mzIVariantService* runtimeService();
template <>
mzIVariantArrayService* runtimeService();
template <>
mzIPathService* runtimeService();
template <>
mzIResolverService* runtimeService();

/// Calls one operation of a service: `callService(&mzIStringService::trim, handle)`. Fails when there is no service.
template <class Service, class... Parameters, class... Arguments>
mzStatus callService(mzStatus (Service::*operation)(Parameters...), Arguments&&... arguments)
{
    auto* const service = runtimeService<Service>();
    return service != nullptr ? (service->*operation)(std::forward<Arguments>(arguments)...) : kStatusFailed;
}

} // namespace ovarin
