#include "libs/TRovCore/loader/values/mzComVariantArrayC.h"

#include "libs/TRovCore/api/mzIVariantService.h"
#include "libs/TRovCore/loader/values/Services.h"

namespace ovarin {
namespace {

using Service = mzIVariantArrayService;

constexpr mzVariantArrayHandle kNoArray{};
constexpr mzVariantHandle kNoVariant{};

static_assert(sizeof(mzComVariantArrayC) == sizeof(mzVariantArrayHandle));

} // namespace

mzComVariantArrayElementC::mzComVariantArrayElementC(mzVariantArrayHandle array, std::uint32_t index)
    : mzComVariantC(kNoVariant), array_(array), index_(index)
{
    read();
}

mzComVariantArrayElementC& mzComVariantArrayElementC::operator=(const mzComVariantC& value)
{
    if (array_ != kNoArray && value.handle() != kNoVariant)
        callService(&Service::set, array_, index_, value.handle());
    read();
    return *this;
}

mzComVariantArrayElementC& mzComVariantArrayElementC::operator=(const mzComVariantArrayElementC& other)
{
    if (this != &other)
        *this = static_cast<const mzComVariantC&>(other);
    return *this;
}

void mzComVariantArrayElementC::read()
{
    if (array_ == kNoArray)
        return;
    mzVariantHandle element{};
    callService(&Service::get, array_, index_, &element);
    mzComVariantC::operator=(element != kNoVariant ? mzComVariantC(element) : mzComVariantC());
}

template <class Operation, class... Arguments>
mzStatus mzComVariantArrayC::call(Operation operation, Arguments&&... arguments) const
{
    return handle() != kNoArray ? callService(operation, handle_, std::forward<Arguments>(arguments)...)
                                : kStatusFailed;
}

mzComVariantArrayC::mzComVariantArrayC()
{
    handle();
}

mzComVariantArrayC::mzComVariantArrayC(std::initializer_list<mzComVariantC> elements) : mzComVariantArrayC()
{
    for (const mzComVariantC& element : elements)
        append(element);
}

mzComVariantArrayC::mzComVariantArrayC(const mzComVariantArrayC& other)
{
    other.call(&Service::copy, &handle_);
}

mzComVariantArrayC::~mzComVariantArrayC()
{
    if (handle_ != kNoArray)
        callService(&Service::destroy, &handle_);
}

mzComVariantArrayC& mzComVariantArrayC::operator=(const mzComVariantArrayC& other)
{
    if (this != &other && other.handle() != kNoArray)
        call(&Service::assign, other.handle_);
    return *this;
}

mzComVariantArrayC& mzComVariantArrayC::operator=(mzComVariantArrayC&& other) noexcept
{
    mzComVariantArrayC taken(std::move(other));
    std::swap(handle_, taken.handle_);
    return *this;
}

const mzVariantArrayHandle& mzComVariantArrayC::handle() const
{
    if (handle_ == kNoArray)
        callService(&Service::create, &handle_);
    return handle_;
}

mzVariantArrayHandle& mzComVariantArrayC::handle()
{
    std::as_const(*this).handle();
    return handle_;
}

int mzComVariantArrayC::size() const
{
    std::int32_t count = 0;
    call(&Service::size, count);
    return count;
}

mzStatus mzComVariantArrayC::resize(int count)
{
    return count >= 0 ? call(&Service::resize, static_cast<std::uint32_t>(count)) : kStatusFailed;
}

mzStatus mzComVariantArrayC::append(const mzComVariantC& value)
{
    return value.handle() != kNoVariant ? call(&Service::append, value.handle()) : kStatusFailed;
}

mzStatus mzComVariantArrayC::removeAt(int index)
{
    return call(&Service::removeAt, static_cast<std::uint32_t>(index));
}

mzComVariantArrayElementC mzComVariantArrayC::operator[](int index)
{
    return {handle(), static_cast<std::uint32_t>(index)};
}

mzComVariantC mzComVariantArrayC::operator[](int index) const
{
    mzComVariantArrayElementC element(handle(), static_cast<std::uint32_t>(index));
    return static_cast<mzComVariantC&&>(element);
}

} // namespace ovarin
