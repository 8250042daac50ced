#include "libs/TRovCore/loader/values/mzComVariantC.h"

#include "libs/TRovCore/api/mzIVariantService.h"
#include "libs/TRovCore/api/mzScriptSymbolRefI.h"
#include "libs/TRovCore/loader/values/Services.h"
#include "libs/TRovCore/loader/values/mzComVariantArrayC.h"

namespace ovarin {
namespace {

using Service = mzIVariantService;

constexpr mzVariantHandle kNoVariant{};

static_assert(sizeof(mzComVariantC) == sizeof(mzVariantHandle));

} // namespace

template <class Operation, class... Arguments>
mzStatus mzComVariantC::call(Operation operation, Arguments&&... arguments) const
{
    return handle() != kNoVariant ? callService(operation, handle_, std::forward<Arguments>(arguments)...)
                                  : kStatusFailed;
}

template <class Operation>
mzComStringC mzComVariantC::textBy(Operation operation) const
{
    mzComStringC text;
    call(operation, text.handle());
    return text;
}

mzComVariantC::mzComVariantC()
{
    handle();
}

mzComVariantC::mzComVariantC(int value)
{
    setInt(value);
}

mzComVariantC::mzComVariantC(double value)
{
    callService(&Service::fromDouble, &value, &handle_);
}

mzComVariantC::mzComVariantC(const mzComStringC& text)
{
    callService(&Service::fromString, text.handle(), &handle_);
}

mzComVariantC::mzComVariantC(mzIUnknown* object)
{
    setObject(object);
}

mzComVariantC::mzComVariantC(const mzComVariantArrayC& array)
{
    *this = array;
}

mzComVariantC::mzComVariantC(const mzComVariantC& other)
{
    other.call(&Service::copy, &handle_);
}

mzComVariantC::~mzComVariantC()
{
    if (handle_ != kNoVariant)
        callService(&Service::destroy, &handle_);
}

mzComVariantC& mzComVariantC::operator=(const mzComVariantC& other)
{
    if (this != &other && other.handle() != kNoVariant)
        call(&Service::assign, other.handle_);
    return *this;
}

mzComVariantC& mzComVariantC::operator=(mzComVariantC&& other) noexcept
{
    mzComVariantC taken(std::move(other));
    std::swap(handle_, taken.handle_);
    return *this;
}

mzComVariantC& mzComVariantC::operator=(const mzComVariantArrayC& array)
{
    if (array.handle() == mzVariantArrayHandle{})
        clear();
    else if (handle_ == kNoVariant)
        callService(&Service::fromArray, array.handle(), &handle_);
    else
        call(&Service::setArray, array.handle());
    return *this;
}

const mzVariantHandle& mzComVariantC::handle() const
{
    if (handle_ == kNoVariant)
        callService(&Service::create, &handle_);
    return handle_;
}

mzStatus mzComVariantC::setBool(bool value)
{
    return call(&Service::setBool, value);
}

mzStatus mzComVariantC::setInt(int value)
{
    return call(&Service::setInt, value);
}

mzStatus mzComVariantC::setString(const mzComStringC& text)
{
    return call(&Service::setString, text.handle());
}

mzStatus mzComVariantC::setObject(const mzComPtrC& object)
{
    if (handle_ == kNoVariant)
        return callService(&Service::fromObject, object.iface(), &handle_);
    return call(&Service::setObject, object.iface());
}

void mzComVariantC::clear()
{
    call(&Service::clear);
}

bool mzComVariantC::isValid() const
{
    std::int32_t valid = 0;
    call(&Service::isValid, valid);
    return valid != 0;
}

bool mzComVariantC::isInt() const
{
    bool result = false;
    call(&Service::isInt, result);
    return result;
}

mzStatus mzComVariantC::asInt(int& value) const
{
    value = 0;
    return call(&Service::asInt, value);
}

mzStatus mzComVariantC::asString(mzComStringC& text) const
{
    text = {};
    return call(&Service::asString, text.handle());
}

mzStatus mzComVariantC::asArray(mzComVariantArrayC& array) const
{
    array = {};
    return array.handle() != mzVariantArrayHandle{} ? call(&Service::asArray, array.handle()) : kStatusFailed;
}

mzStatus mzComVariantC::asObject(mzComPtrC& object) const
{
    object.detach();
    return call(&Service::asObject, object);
}

mzStatus mzComVariantC::getBool(bool& value) const
{
    value = false;
    return call(&Service::getBool, value);
}

mzStatus mzComVariantC::getInt(int& value) const
{
    value = 0;
    return call(&Service::getInt, value);
}

mzStatus mzComVariantC::getString(mzComStringC& text) const
{
    text = {};
    return call(&Service::getString, text.handle());
}

mzStatus mzComVariantC::getObject(mzComPtrC& object) const
{
    object.detach();
    return call(&Service::getObject, object);
}

mzComStringC mzComVariantC::toString() const
{
    return textBy(&Service::toString);
}

mzComStringC mzComVariantC::toStringValue() const
{
    return textBy(&Service::asString);
}

mzComStringC mzComVariantC::typeName() const
{
    return textBy(&Service::typeName);
}

mzComStringC mzComVariantC::toDebugString() const
{
    return textBy(&Service::toDebugString);
}

mzComVariantC mzComVariantC::resolveSymbolRef() const
{
    mzComPtrC object;
    asObject(object);
    const mzComPtrT<mzScriptSymbolRefI> reference(object);
    std::int32_t flags = 0;
    if (reference)
        reference->getFlags(flags);
    if ((flags & mzScriptSymbolRefI::kReadable) == 0)
        return *this;

    mzComVariantC value;
    reference->getValue(value);
    return value;
}

} // namespace ovarin
