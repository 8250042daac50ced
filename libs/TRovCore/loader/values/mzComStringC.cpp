#include "libs/TRovCore/loader/values/mzComStringC.h"

#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "libs/TRovCore/loader/values/Receivers.h"
#include "libs/TRovCore/loader/values/Services.h"
#include "libs/platform/Bstr.h"
#include "libs/platform/Text.h"

#include <ostream>

namespace ovarin {
namespace {

using Service = mzIStringService;

constexpr int kNotFound = -1;

// The runtime's dispatch objects take these values by reference and read them as their handle.
static_assert(sizeof(mzComStringC) == sizeof(mzStringHandle));

/// The result of a service operation whose last argument receives a number; `initial` when it delivers none.
template <class Number, class Operation, class... Arguments>
Number numberFrom(Number initial, Operation operation, Arguments... arguments)
{
    callService(operation, arguments..., &initial);
    return initial;
}

template <class Number, class Operation>
Number parsed(Operation operation, mzStringHandle text, bool* ok)
{
    Number value = 0;
    if (ok != nullptr)
        *ok = false;
    callService(operation, text, &value, ok);
    return value;
}

template <class Receiver, class Operation>
auto received(Operation operation, mzStringHandle text)
{
    const auto receiver = makeComObject<Receiver>();
    callService(operation, text, receiver.get());
    return receiver->takeText();
}

std::u16string_view upToFirstZero(std::u16string_view text)
{
    return text.substr(0, text.find(u'\0'));
}

} // namespace

template <class Operation, class... Arguments>
mzComStringC mzComStringC::madeBy(Operation operation, Arguments... arguments)
{
    mzStringHandle made{};
    callService(operation, arguments..., &made);
    mzComStringC result(made);
    result.handle();
    return result;
}

mzComStringC::mzComStringC()
{
    handle();
}

mzComStringC::mzComStringC(const char* characters, int count)
    : mzComStringC(characters != nullptr ? madeBy(&Service::from8Bit, characters, count) : mzComStringC())
{}

mzComStringC::mzComStringC(const char16_t* characters, int count)
    : mzComStringC(characters != nullptr ? madeBy(&Service::fromWide, characters, count) : mzComStringC())
{}

mzComStringC::mzComStringC(std::u16string_view text) : mzComStringC(text.data(), static_cast<int>(text.size())) {}

mzComStringC::mzComStringC(std::string_view text) : mzComStringC(text.data(), static_cast<int>(text.size())) {}

mzComStringC::mzComStringC(mzComCharC character)
{
    const char16_t code = character.unicode();
    *this = madeBy(&Service::fromUtf16, &code, 1);
}

mzComStringC::mzComStringC(const Bstr& text) : mzComStringC(upToFirstZero(text.view())) {}

mzComStringC::mzComStringC(const mzComStringC& other) : mzComStringC(madeBy(&Service::copy, other.handle())) {}

mzComStringC::~mzComStringC()
{
    if (handle_ != mzStringHandle{})
        callService(&Service::destroy, &handle_);
}

mzComStringC& mzComStringC::operator=(const mzComStringC& other)
{
    if (this != &other)
        callService(&Service::assign, handle(), other.handle());
    return *this;
}

mzComStringC& mzComStringC::operator=(mzComStringC&& other) noexcept
{
    mzComStringC taken(std::move(other));
    std::swap(handle_, taken.handle_);
    return *this;
}

const mzStringHandle& mzComStringC::handle() const
{
    if (handle_ == mzStringHandle{})
        callService(&Service::create, &handle_);
    return handle_;
}

mzStringHandle& mzComStringC::handle()
{
    std::as_const(*this).handle();
    return handle_;
}

mzComStringC mzComStringC::number(int value, int base)
{
    return madeBy(&Service::numberInt, value, base);
}

mzComStringC mzComStringC::number(double value, char format, int precision)
{
    return madeBy(&Service::numberDouble, value, format, precision);
}

mzComStringC mzComStringC::translate(const mzComStringC& text, const mzComStringC& translationSet)
{
    return madeBy(&Service::translate, text.handle(), translationSet.handle());
}

int mzComStringC::length() const
{
    return numberFrom(0, &Service::length, handle());
}

mzComCharPositionS mzComStringC::at(int position) const
{
    const auto index = static_cast<std::uint32_t>(position);
    return {numberFrom(u'\0', &Service::charAt, handle(), index), handle(), index};
}

mzComStringC mzComStringC::mid(int position, int count) const
{
    return madeBy(&Service::mid, handle(), position, count);
}

mzComStringC mzComStringC::left(int count) const
{
    return madeBy(&Service::left, handle(), count);
}

mzComStringC mzComStringC::right(int count) const
{
    return madeBy(&Service::right, handle(), count);
}

mzComStringC mzComStringC::trimmed() const
{
    return madeBy(&Service::trimmed, handle());
}

int mzComStringC::compare(const mzComStringC& other, mzCase sensitivity) const
{
    return numberFrom(0, &Service::compare, handle(), other.handle(), sensitivity);
}

int mzComStringC::indexOf(const mzComStringC& other, int start, mzCase sensitivity) const
{
    return numberFrom(kNotFound, &Service::indexOf, handle(), other.handle(), start, sensitivity);
}

int mzComStringC::lastIndexOf(const mzComStringC& other, int start, mzCase sensitivity) const
{
    return numberFrom(kNotFound, &Service::lastIndexOf, handle(), other.handle(), start, sensitivity);
}

bool mzComStringC::startsWith(const mzComStringC& other, mzCase sensitivity) const
{
    return indexOf(other, 0, sensitivity) == 0;
}

bool mzComStringC::contains(const mzComStringC& other, mzCase sensitivity) const
{
    return indexOf(other, 0, sensitivity) >= 0;
}

mzComStringC& mzComStringC::operator+=(const mzComStringC& other)
{
    callService(&Service::append, handle(), other.handle());
    return *this;
}

mzComStringC& mzComStringC::remove(int position, int count)
{
    callService(&Service::remove, handle(), position, count);
    return *this;
}

mzComStringC& mzComStringC::replace(const mzComStringC& before, const mzComStringC& after, mzCase sensitivity)
{
    callService(&Service::replace, handle(), before.handle(), after.handle(), sensitivity);
    return *this;
}

mzComStringC& mzComStringC::trim()
{
    callService(&Service::trim, handle());
    return *this;
}

mzComStringC mzComStringC::takeToken(const mzComStringC& separator)
{
    const int position = indexOf(separator);
    if (position < 0)
        return std::exchange(*this, mzComStringC());

    mzComStringC token = left(position);
    *this = mid(position + 1);
    return token;
}

mzComStringC mzComStringC::arg(const mzComStringC& value, int fieldWidth, mzComCharC fill) const
{
    return madeBy(&Service::argText, handle(), value.handle(), fieldWidth, fill.unicode());
}

mzComStringC mzComStringC::arg(int value, int base, int fieldWidth, mzComCharC fill) const
{
    return madeBy(&Service::argNumber, handle(), value, fieldWidth, base, fill.unicode());
}

int mzComStringC::toInt(bool* ok) const
{
    return parsed<int>(&Service::toInt, handle(), ok);
}

double mzComStringC::toDouble(bool* ok) const
{
    return parsed<double>(&Service::toDouble, handle(), ok);
}

std::u16string mzComStringC::toU16String() const
{
    return received<mzIWCharReceiverImpl>(&Service::toWide, handle());
}

std::u16string mzComStringC::toLocal8BitW() const
{
    return received<mzIWCharReceiverImpl>(&Service::toWideLocal, handle());
}

std::string mzComStringC::toLocal8Bit() const
{
    return received<mzIByteReceiverImpl>(&Service::toLocal8Bit, handle());
}

std::string mzComStringC::toStdString() const
{
    return received<mzIByteReceiverImpl>(&Service::toStd8Bit, handle());
}

Bstr mzComStringC::toBstr() const
{
    return Bstr(upToFirstZero(toU16String()));
}

std::ostream& operator<<(std::ostream& stream, const mzComStringC& text)
{
    return stream << platform::toUtf8(text.toU16String());
}

} // namespace ovarin
