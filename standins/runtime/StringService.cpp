#include "standins/runtime/Services.h"
#include "standins/runtime/TextRules.h"
#include "standins/runtime/Translations.h"
#include "standins/runtime/Values.h"

#include <algorithm>

namespace ovarin::standin {
namespace {

using Text = std::u16string_view;

template <class Char>
std::basic_string_view<Char> viewOf(const Char* characters, std::int32_t count)
{
    if (characters == nullptr)
        refuse("null text");
    if (count < 0)
        return characters;
    return {characters, static_cast<std::size_t>(count)};
}

std::int32_t lengthOf(Text text)
{
    return static_cast<std::int32_t>(text.size());
}

/// Out-of-range parts are cut off; a negative count takes the rest.
Text partOf(Text text, std::int32_t position, std::int32_t count)
{
    return text.substr(std::clamp(position, 0, lengthOf(text)), count < 0 ? Text::npos : count);
}

/// `use` of the two texts, lower-cased when case does not count. Positions stay the same.
template <class Use>
auto withCase(mzCase sensitivity, Text text, Text other, Use use)
{
    return sensitivity == mzCase::Sensitive ? use(text, other) : use(lowerCased(text), lowerCased(other));
}

std::int32_t asPosition(std::size_t found)
{
    return found == Text::npos ? -1 : static_cast<std::int32_t>(found);
}

template <class T>
mzStatus deliver(T value, T* out)
{
    *out = value;
    return kStatusOk;
}

template <class Number>
mzStatus deliverParsed(std::optional<Number> number, Number* value, bool* ok)
{
    if (ok != nullptr)
        *ok = number.has_value();
    return deliver(number.value_or(0), value);
}

class StringService final : public Service<mzIStringService> {
public:
    mzStatus create(Handle* out) override { return make({}, out); }
    mzStatus copy(Handle source, Handle* out) override { return make(texts_[source], out); }

    mzStatus assign(Handle target, Handle source) override
    {
        texts_[target] = texts_[source];
        return kStatusOk;
    }

    mzStatus destroy(Handle* text) override
    {
        texts_.destroy(*text);
        return deliver({}, text);
    }

    mzStatus from8Bit(const char* characters, std::int32_t count, Handle* out) override
    {
        // Every node key comes this way, so it is widened in place.
        const std::string_view bytes = viewOf(characters, count);
        std::u16string& text = texts_.create(out);
        text.resize(bytes.size());
        std::copy_n(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), text.data());
        return kStatusOk;
    }

    mzStatus fromLocal8Bit(const char* characters, std::int32_t count, Handle* out) override
    {
        return from8Bit(characters, count, out);
    }
    mzStatus fromWide(const char16_t* characters, std::int32_t count, Handle* out) override
    {
        return make(viewOf(characters, count), out);
    }
    mzStatus fromUtf16(const char16_t* characters, std::int32_t count, Handle* out) override
    {
        return fromWide(characters, count, out);
    }

    mzStatus toWide(Handle text, mzIWCharReceiver* receiver) override
    {
        const Text characters = texts_[text];
        return receiver->receive(characters.data(), lengthOf(characters));
    }

    mzStatus toStd8Bit(Handle text, mzIByteReceiver* receiver) override
    {
        const Text characters = texts_[text];
        return receiver->receive(toLatin1(characters).data(), lengthOf(characters));
    }

    mzStatus toWideLocal(Handle text, mzIWCharReceiver* receiver) override { return toWide(text, receiver); }
    mzStatus toLocal8Bit(Handle text, mzIByteReceiver* receiver) override { return toStd8Bit(text, receiver); }

    mzStatus append(Handle target, Handle other) override
    {
        texts_[target] += texts_[other];
        return kStatusOk;
    }

    mzStatus mid(Handle text, std::int32_t position, std::int32_t count, Handle* out) override
    {
        return make(partOf(texts_[text], position, count), out);
    }
    mzStatus left(Handle text, std::int32_t count, Handle* out) override { return mid(text, 0, count, out); }

    mzStatus right(Handle text, std::int32_t count, Handle* out) override
    {
        return mid(text, count < 0 ? 0 : lengthOf(texts_[text]) - count, -1, out);
    }

    mzStatus length(Handle text, std::int32_t* count) override { return deliver(lengthOf(texts_[text]), count); }

    mzStatus argText(Handle text, Handle value, std::int32_t fieldWidth, char16_t fill, Handle* out) override
    {
        return make(withArgument(texts_[text], texts_[value], fieldWidth, fill), out);
    }

    mzStatus argNumber(Handle text, std::int32_t value, std::int32_t fieldWidth, std::int32_t base, char16_t fill,
                       Handle* out) override
    {
        std::u16string number = formatInt(value, base);
        if (value < 0 && fill == u'0' && fieldWidth > lengthOf(number))
            number.insert(1, fieldWidth - lengthOf(number), fill); // zeros go behind the sign
        return make(withArgument(texts_[text], std::move(number), fieldWidth, fill), out);
    }

    mzStatus replace(Handle text, Handle before, Handle after, mzCase sensitivity) override
    {
        const Text original = texts_[text];
        const Text replacement = texts_[after];
        texts_[text] = withCase(sensitivity, original, texts_[before], [&](Text searched, Text wanted) {
            std::u16string result;
            std::size_t done = 0;
            for (std::size_t at = searched.find(wanted); at != Text::npos && !wanted.empty();
                 at = searched.find(wanted, done)) {
                result.append(original.substr(done, at - done)).append(replacement);
                done = at + wanted.size();
            }
            result.append(original.substr(done));
            return result;
        });
        return kStatusOk;
    }

    mzStatus compare(Handle text, Handle other, mzCase sensitivity, std::int32_t* order) override
    {
        return deliver(withCase(sensitivity, texts_[text], texts_[other], [](Text a, Text b) { return a.compare(b); }),
                       order);
    }

    mzStatus numberDouble(double value, char format, std::int32_t precision, Handle* out) override
    {
        return make(formatDouble(value, format, precision), out);
    }
    mzStatus numberInt(std::int32_t value, std::int32_t base, Handle* out) override
    {
        return make(formatInt(value, base), out);
    }

    mzStatus indexOf(Handle text, Handle other, std::int32_t start, mzCase sensitivity, std::int32_t* position) override
    {
        const auto search = [&](Text searched, Text wanted) { return searched.find(wanted, std::max(start, 0)); };
        return deliver(asPosition(withCase(sensitivity, texts_[text], texts_[other], search)), position);
    }

    mzStatus lastIndexOf(Handle text, Handle other, std::int32_t start, mzCase sensitivity,
                         std::int32_t* position) override
    {
        const auto search = [&](Text searched, Text wanted) {
            return searched.rfind(wanted, start < 0 ? Text::npos : start);
        };
        return deliver(asPosition(withCase(sensitivity, texts_[text], texts_[other], search)), position);
    }

    mzStatus remove(Handle text, std::int32_t position, std::int32_t count) override
    {
        std::u16string& characters = texts_[text];
        if (position >= 0 && position < lengthOf(characters) && count > 0)
            characters.erase(position, count);
        return kStatusOk;
    }

    mzStatus toDouble(Handle text, double* value, bool* ok) override
    {
        return deliverParsed(parseDouble(texts_[text]), value, ok);
    }
    mzStatus toInt(Handle text, std::int32_t* value, bool* ok) override
    {
        return deliverParsed(parseInt(texts_[text]), value, ok);
    }

    mzStatus trim(Handle text) override
    {
        texts_[text] = std::u16string(withoutSurroundingSpace(texts_[text]));
        return kStatusOk;
    }

    mzStatus trimmed(Handle text, Handle* out) override { return make(withoutSurroundingSpace(texts_[text]), out); }

    mzStatus charAt(Handle text, std::uint32_t position, char16_t* character) override
    {
        const Text characters = texts_[text];
        return position < characters.size() ? deliver(characters[position], character) : kStatusFailed;
    }

    mzStatus isDigit(char16_t character, bool* result) override { return deliver(standin::isDigit(character), result); }
    mzStatus isLetterOrNumber(char16_t character, bool* result) override
    {
        return deliver(standin::isLetterOrNumber(character), result);
    }

    mzStatus translate(Handle text, Handle translationSet, Handle* out) override
    {
        return make(translations().translate(texts_[text], texts_[translationSet]), out);
    }

private:
    mzStatus make(Text text, Handle* out)
    {
        texts_.create(out) = text;
        return kStatusOk;
    }

    decltype(strings()) texts_ = strings();
};

} // namespace

mzIStringService& stringService()
{
    return immortal<StringService>();
}

} // namespace ovarin::standin
