#include "libs/TRovCore/loader/values/mzComPathC.h"

#include "libs/TRovCore/api/mzComPtrC.h"
#include "libs/TRovCore/api/mzIPathService.h"
#include "libs/TRovCore/loader/values/Services.h"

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

mzComStringC mzComPathC::toString() const
{
    mzComStringC text;
    call(&Service::toString, text.handle());
    return text;
}

mzComStringC mzComPathC::toNativeString() const
{
    mzComStringC text;
    call(&Service::toNativeString, text.handle());
    return text;
}

mzComStringC mzComPathC::baseName() const
{
    mzComStringC text;
    call(&Service::baseName, text.handle());
    return text;
}

mzComPathC mzComPathC::directory() const
{
    mzComPathC folder(kNoPath);
    call(&Service::directory, &folder.handle_);
    return folder;
}

mzComPathC mzComPathC::combine(const mzComStringC& name) const
{
    mzComPathC combined(kNoPath);
    call(&Service::combine, name.handle(), &combined.handle_);
    return combined;
}

bool mzComPathC::exists() const
{
    bool result = false;
    call(&Service::exists, result);
    return result;
}

bool mzComPathC::remove() const
{
    bool removed = false;
    call(&Service::remove, removed);
    return removed;
}

bool mzComPathC::copyTo(const mzComStringC& target) const
{
    bool copied = false;
    call(&Service::copyTo, target.handle(), copied);
    return copied;
}

bool mzComPathC::makePath() const
{
    bool made = false;
    call(&Service::makePath, made);
    return made;
}

} // namespace ovarin
