#pragma once

#include "libs/TRovCore/api/mzIStringService.h"
#include "libs/TRovCore/loader/values/mzComCharC.h"

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace ovarin {

class Bstr;

/// A character together with the place it was read from.
struct mzComCharPositionS : mzComCharC {
    mzStringHandle text{};
    std::uint32_t position = 0;
};

/// The text type of the whole system: a value that owns one string of the runtime's string service.
///
/// Positions and counts are UTF-16 code units. Where the service fails, the result is the empty text, 0, or -1 for a
/// position. A copy costs a service call; a move costs nothing and leaves the source empty. The characters stay inside
/// the service, so take `toU16String()` once to scan a text rather than calling `at` in a loop.
class mzComStringC {
public:
    /// As a count: up to the terminator, or to the end. As the start of `lastIndexOf`: from the end.
    static constexpr int kAll = -1;

    mzComStringC();
    /// For ASCII. What other bytes mean is the runtime's business, so write u"..." for a literal with an umlaut.
    mzComStringC(const char* characters, int count = kAll);
    mzComStringC(const char16_t* characters, int count = kAll);
    mzComStringC(const std::u16string& text) : mzComStringC(std::u16string_view(text)) {}
    explicit mzComStringC(std::u16string_view text);
    explicit mzComStringC(std::string_view text);
    explicit mzComStringC(mzComCharC character);
    /// Takes the characters up to the first zero.
    explicit mzComStringC(const Bstr& text);
    mzComStringC(const mzComStringC& other);
    mzComStringC(mzComStringC&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~mzComStringC();

    mzComStringC& operator=(const mzComStringC& other);
    mzComStringC& operator=(mzComStringC&& other) noexcept;

    static mzComStringC fromChars(const char* characters, int count = kAll) { return {characters, count}; }
    static mzComStringC fromWChars(const char16_t* characters, int count = kAll) { return {characters, count}; }
    static mzComStringC fromBstr(const Bstr& text) { return mzComStringC(text); }
    static mzComStringC number(int value, int base = 10);
    /// `format` is 'e', 'f' or 'g', as for printf.
    static mzComStringC number(double value, char format, int precision);
    /// The translation of `text` in that set; `text` itself when there is none.
    static mzComStringC translate(const mzComStringC& text, const mzComStringC& translationSet);

    int length() const;
    bool isEmpty() const { return length() == 0; }
    mzComCharPositionS at(int position) const;
    mzComStringC mid(int position, int count = kAll) const;
    mzComStringC left(int count) const;
    mzComStringC right(int count) const;
    mzComStringC trimmed() const;

    /// Negative, zero or positive.
    int compare(const mzComStringC& other, mzCase sensitivity = mzCase::Sensitive) const;
    /// The position, or -1 when `other` does not occur.
    int indexOf(const mzComStringC& other, int start = 0, mzCase sensitivity = mzCase::Sensitive) const;
    int lastIndexOf(const mzComStringC& other, int start = kAll, mzCase sensitivity = mzCase::Sensitive) const;
    bool startsWith(const mzComStringC& other, mzCase sensitivity = mzCase::Sensitive) const;
    bool contains(const mzComStringC& other, mzCase sensitivity = mzCase::Sensitive) const;

    mzComStringC& operator+=(const mzComStringC& other);
    mzComStringC& remove(int position, int count);
    /// Replaces every occurrence.
    mzComStringC& replace(const mzComStringC& before, const mzComStringC& after,
                          mzCase sensitivity = mzCase::Sensitive);
    mzComStringC& trim();
    /// Returns what stands before the first `separator`, and keeps what follows that separator's first character.
    /// Without a separator it returns everything and keeps nothing.
    mzComStringC takeToken(const mzComStringC& separator);

    /// A copy with the lowest-numbered marker %N replaced by `value`, filled from the left to `fieldWidth`.
    mzComStringC arg(const mzComStringC& value, int fieldWidth = 0, mzComCharC fill = ' ') const;
    mzComStringC arg(int value, int base = 10, int fieldWidth = 0, mzComCharC fill = ' ') const;

    /// 0 when the text is no number; `ok` tells.
    int toInt(bool* ok = nullptr) const;
    double toDouble(bool* ok = nullptr) const;

    std::u16string toU16String() const;
    std::u16string toLocal8BitW() const;
    /// The 8-bit forms lose characters that their encoding lacks.
    std::string toLocal8Bit() const;
    std::string toStdString() const;
    std::string toStdStringCopy() const { return toStdString(); }
    /// The characters up to the first zero.
    Bstr toBstr() const;

    /// For passing the text to a service by reference.
    const mzStringHandle& handle() const;
    mzStringHandle& handle();

    friend bool operator==(const mzComStringC& a, const mzComStringC& b) { return a.compare(b) == 0; }
    friend std::strong_ordering operator<=>(const mzComStringC& a, const mzComStringC& b) { return a.compare(b) <=> 0; }

    friend mzComStringC operator+(mzComStringC text, const mzComStringC& other)
    {
        text += other;
        return text;
    }

private:
    explicit mzComStringC(mzStringHandle owned) : handle_(owned) {}

    /// The result of a service operation whose last argument receives a new string.
    template <class Operation, class... Arguments>
    static mzComStringC madeBy(Operation operation, Arguments... arguments);

    /// Zero only after a move or a failed service call; `handle()` then makes an empty string.
    mutable mzStringHandle handle_{};
};

/// Writes the text as UTF-8.
std::ostream& operator<<(std::ostream& stream, const mzComStringC& text);

} // namespace ovarin

/// Reads the characters out of the service; for a hot table, key it by std::u16string.
template <>
struct std::hash<ovarin::mzComStringC> {
    std::size_t operator()(const ovarin::mzComStringC& text) const
    {
        return std::hash<std::u16string>{}(text.toU16String());
    }
};
