#include "libs/TRovCore/loader/values/Fallbacks.h"

#include "libs/TRovCore/loader/component/mzComBaseC.h"

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

namespace ovarin {
namespace {

class mzILogServiceFallback final : public mzComWithInterfaceT<mzILogService> {
public:
    mzStatus registerChannel(mzLogChannelS&) override { return kStatusOk; }
    mzStatus log(mzLogChannelS&, std::uint32_t, const char*, const char*, std::uint32_t, const mzStringHandle&) override
    {
        return kStatusOk;
    }
    mzStatus unregisterChannel(mzLogChannelS&) override { return kStatusOk; }
};

/// A handle is the address of a std::u16string.
class stringFallbackImplC final : public mzComWithInterfaceT<mzIStringService> {
public:
    mzStatus create(Handle* out) override { return make({}, out); }
    mzStatus copy(Handle source, Handle* out) override { return make(textOf(source), out); }

    mzStatus assign(Handle target, Handle source) override
    {
        textOf(target) = textOf(source);
        return kStatusOk;
    }

    mzStatus destroy(Handle* text) override
    {
        delete &textOf(*text);
        *text = {};
        return kStatusOk;
    }

    mzStatus from8Bit(const char* characters, std::int32_t count, Handle* out) override
    {
        std::u16string text;
        for (const char byte : viewOf(characters, count))
            text += static_cast<unsigned char>(byte);
        return make(std::move(text), out);
    }

    mzStatus fromWide(const char16_t* characters, std::int32_t count, Handle* out) override
    {
        return make(std::u16string(viewOf(characters, count)), out);
    }

    mzStatus fromLocal8Bit(const char* characters, std::int32_t count, Handle* out) override
    {
        return from8Bit(characters, count, out);
    }

    mzStatus fromUtf16(const char16_t* characters, std::int32_t count, Handle* out) override
    {
        return fromWide(characters, count, out);
    }

    mzStatus toStd8Bit(Handle text, mzIByteReceiver* receiver) override
    {
        std::string lowBytes;
        for (const char16_t character : textOf(text))
            lowBytes += static_cast<char>(character);
        return receiver->receive(lowBytes.data(), lengthOf(text));
    }

    mzStatus toWide(Handle text, mzIWCharReceiver* receiver) override
    {
        return receiver->receive(textOf(text).data(), lengthOf(text));
    }

    mzStatus append(Handle target, Handle other) override
    {
        textOf(target) += textOf(other);
        return kStatusOk;
    }

    mzStatus mid(Handle text, std::int32_t position, std::int32_t count, Handle* out) override
    {
        const std::size_t start = std::clamp(position, 0, lengthOf(text));
        return make(textOf(text).substr(start, count < 0 ? std::u16string::npos : count), out);
    }

    mzStatus left(Handle text, std::int32_t count, Handle* out) override { return mid(text, 0, count, out); }

    mzStatus right(Handle text, std::int32_t count, Handle* out) override
    {
        return mid(text, count < 0 ? 0 : lengthOf(text) - count, -1, out);
    }

    mzStatus length(Handle text, std::int32_t* count) override
    {
        *count = lengthOf(text);
        return kStatusOk;
    }

    mzStatus compare(Handle text, Handle other, mzCase, std::int32_t* order) override
    {
        *order = std::clamp(textOf(text).compare(textOf(other)), -1, 1);
        return kStatusOk;
    }

    mzStatus numberInt(std::int32_t value, std::int32_t, Handle* out) override
    {
        return from8Bit(std::to_string(value).c_str(), -1, out);
    }

    mzStatus translate(Handle text, Handle, Handle* out) override { return copy(text, out); }

    mzStatus toWideLocal(Handle, mzIWCharReceiver*) override { return kStatusFailed; }
    mzStatus toLocal8Bit(Handle, mzIByteReceiver*) override { return kStatusFailed; }
    mzStatus argText(Handle, Handle, std::int32_t, char16_t, Handle*) override { return kStatusFailed; }
    mzStatus argNumber(Handle, std::int32_t, std::int32_t, std::int32_t, char16_t, Handle*) override
    {
        return kStatusFailed;
    }
    mzStatus replace(Handle, Handle, Handle, mzCase) override { return kStatusFailed; }
    mzStatus numberDouble(double, char, std::int32_t, Handle*) override { return kStatusFailed; }
    mzStatus indexOf(Handle, Handle, std::int32_t, mzCase, std::int32_t*) override { return kStatusFailed; }
    mzStatus lastIndexOf(Handle, Handle, std::int32_t, mzCase, std::int32_t*) override { return kStatusFailed; }
    mzStatus remove(Handle, std::int32_t, std::int32_t) override { return kStatusFailed; }
    mzStatus toDouble(Handle, double*, bool*) override { return kStatusFailed; }
    mzStatus toInt(Handle, std::int32_t*, bool*) override { return kStatusFailed; }
    mzStatus trim(Handle) override { return kStatusFailed; }
    mzStatus trimmed(Handle, Handle*) override { return kStatusFailed; }
    mzStatus charAt(Handle, std::uint32_t, char16_t*) override { return kStatusFailed; }
    mzStatus isDigit(char16_t, bool*) override { return kStatusFailed; }
    mzStatus isLetterOrNumber(char16_t, bool*) override { return kStatusFailed; }

private:
    static std::u16string& textOf(Handle handle) { return *std::bit_cast<std::u16string*>(handle); }
    static std::int32_t lengthOf(Handle handle) { return static_cast<std::int32_t>(textOf(handle).size()); }

    static mzStatus make(std::u16string text, Handle* out)
    {
        *out = std::bit_cast<Handle>(new std::u16string(std::move(text)));
        return kStatusOk;
    }

    template <class Char>
    static std::basic_string_view<Char> viewOf(const Char* characters, std::int32_t count)
    {
        if (count < 0)
            return characters;
        return {characters, static_cast<std::size_t>(count)};
    }
};

/// Static storage whose object is never destroyed: strings in other static objects may outlive any destructor order.
template <class Service>
union Immortal {
    Immortal() : service() { service.addRef(); }
    ~Immortal() {}

    Service service;
};

} // namespace

mzILogService& loggerFallback()
{
    static Immortal<mzILogServiceFallback> logger;
    return logger.service;
}

mzIStringService& stringFallback()
{
    static Immortal<stringFallbackImplC> strings;
    return strings.service;
}

} // namespace ovarin
