#include "libs/TRovCore/loader/values/mzComPathC.h"

#include "libs/TRovCore/api/mzComPtrC.h"
#include "libs/TRovCore/api/mzIPathService.h"
#include "libs/TRovCore/loader/values/Services.h"

#include <utility>

namespace ovarin {
namespace {

using Service = mzIPathService;

constexpr mzPathHandle kNoPath{};

/// Empty with a runtime that is too old.
mzComPtrT<mzIPathService2> pathService2()
{
    mzComPtrT<mzIPathService2> service2;
    if (Service* const service = runtimeService<Service>())
        service->queryInterface(mzIPathService2::kId, service2);
    return service2;
}

} // namespace

template <class Operation, class... Arguments>
mzStatus mzComPathC::call(Operation operation, Arguments&&... arguments) const
{
    // The service is asked for first, so that a missing one is reported on every attempt.
    if (runtimeService<Service>() == nullptr || handle_ == kNoPath)
        return kStatusFailed;
    return callService(operation, handle_, std::forward<Arguments>(arguments)...);
}

mzComPathC::mzComPathC(const mzComStringC& text)
{
    callService(&Service::create, text.handle(), &handle_);
}

mzComPathC::~mzComPathC()
{
    if (handle_ == kNoPath)
        return;
    if (const auto service2 = pathService2())
        service2->destroy(handle_);
}

mzComPathC& mzComPathC::operator=(const mzComPathC& other)
{
    if (this == &other)
        return *this;
    const auto service2 = pathService2();
    if (service2 && handle_ != kNoPath && other.handle_ != kNoPath)
        service2->assign(handle_, other.handle_);
    else
        *this = mzComPathC(other);
    return *this;
}

mzComPathC& mzComPathC::operator=(mzComPathC&& other) noexcept
{
    std::swap(handle_, other.handle_);
    return *this;
}

template <class Operation, class... Arguments>
mzComStringC mzComPathC::textBy(Operation operation, Arguments&&... arguments) const
{
    mzComStringC text;
    call(operation, std::forward<Arguments>(arguments)..., text.handle());
    return text;
}

template <class Operation, class... Arguments>
bool mzComPathC::flagBy(Operation operation, Arguments&&... arguments) const
{
    bool flag = false;
    call(operation, std::forward<Arguments>(arguments)..., flag);
    return flag;
}

template <class Operation, class... Arguments>
mzComPathC mzComPathC::pathBy(Operation operation, Arguments&&... arguments) const
{
    mzComPathC path(kNoPath);
    call(operation, std::forward<Arguments>(arguments)..., &path.handle_);
    return path;
}

mzComStringC mzComPathC::toString() const
{
    return textBy(&Service::toString);
}

mzComStringC mzComPathC::toNativeString() const
{
    return textBy(&Service::toNativeString);
}

mzComStringC mzComPathC::baseName() const
{
    return textBy(&Service::baseName);
}

mzComPathC mzComPathC::directory() const
{
    return pathBy(&Service::directory);
}

mzComPathC mzComPathC::combine(const mzComStringC& name) const
{
    return pathBy(&Service::combine, name.handle());
}

bool mzComPathC::exists() const
{
    return flagBy(&Service::exists);
}

bool mzComPathC::remove() const
{
    return flagBy(&Service::remove);
}

bool mzComPathC::copyTo(const mzComStringC& target) const
{
    return flagBy(&Service::copyTo, target.handle());
}

bool mzComPathC::makePath() const
{
    return flagBy(&Service::makePath);
}

} // namespace ovarin
