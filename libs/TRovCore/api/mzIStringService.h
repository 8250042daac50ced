#pragma once

#include "libs/TRovCore/api/Handles.h"
#include "libs/TRovCore/api/mzIUnknown.h"

namespace ovarin {

enum class mzCase : std::int32_t { Insensitive = 0, Sensitive = 1 };

/// Takes text from the string service, in one or more pieces.
class mzIByteReceiver : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIByteReceiver"};

    virtual mzStatus receive(const char* characters, std::int32_t count) = 0;

protected:
    ~mzIByteReceiver() = default;
};

/// Takes wide text from the string service, in one or more pieces.
class mzIWCharReceiver : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIWCharReceiver"};

    virtual mzStatus receive(const char16_t* characters, std::int32_t count) = 0;

protected:
    ~mzIWCharReceiver() = default;
};

/// Owns all runtime strings. A count of -1 means "up to the terminator" or "to the end".
class mzIStringService : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIStringService"};
    using Handle = mzStringHandle;

    virtual mzStatus create(Handle* out) = 0;
    virtual mzStatus copy(Handle source, Handle* out) = 0;
    virtual mzStatus assign(Handle target, Handle source) = 0;
    virtual mzStatus destroy(Handle* text) = 0;
    virtual mzStatus fromLocal8Bit(const char* characters, std::int32_t count, Handle* out) = 0;
    virtual mzStatus fromWide(const char16_t* characters, std::int32_t count, Handle* out) = 0;
    MZ_UNUSED_SLOT(9)
    MZ_UNUSED_SLOT(10)
    virtual mzStatus from8Bit(const char* characters, std::int32_t count, Handle* out) = 0;
    virtual mzStatus fromUtf16(const char16_t* characters, std::int32_t count, Handle* out) = 0;
    MZ_UNUSED_SLOT(13)
    virtual mzStatus toWideLocal(Handle text, mzIWCharReceiver* receiver) = 0;
    MZ_UNUSED_SLOT(15)
    virtual mzStatus toLocal8Bit(Handle text, mzIByteReceiver* receiver) = 0;
    virtual mzStatus toStd8Bit(Handle text, mzIByteReceiver* receiver) = 0;
    virtual mzStatus toWide(Handle text, mzIWCharReceiver* receiver) = 0;
    virtual mzStatus append(Handle target, Handle other) = 0;
    MZ_UNUSED_SLOT(20)
    virtual mzStatus mid(Handle text, std::int32_t position, std::int32_t count, Handle* out) = 0;
    virtual mzStatus left(Handle text, std::int32_t count, Handle* out) = 0;
    virtual mzStatus right(Handle text, std::int32_t count, Handle* out) = 0;
    virtual mzStatus length(Handle text, std::int32_t* count) = 0;
    MZ_UNUSED_SLOT(25)
    virtual mzStatus argText(Handle text, Handle value, std::int32_t fieldWidth, char16_t fill, Handle* out) = 0;
    MZ_UNUSED_SLOT(27)
    MZ_UNUSED_SLOT(28)
    virtual mzStatus argNumber(Handle text, std::int32_t value, std::int32_t fieldWidth, std::int32_t base,
                               char16_t fill, Handle* out) = 0;
    virtual mzStatus replace(Handle text, Handle before, Handle after, mzCase sensitivity) = 0;
    MZ_UNUSED_SLOT(31)
    MZ_UNUSED_SLOT(32)
    virtual mzStatus compare(Handle text, Handle other, mzCase sensitivity, std::int32_t* order) = 0;
    MZ_UNUSED_SLOT(34)
    MZ_UNUSED_SLOT(35)
    MZ_UNUSED_SLOT(36)
    virtual mzStatus numberDouble(double value, char format, std::int32_t precision, Handle* out) = 0;
    virtual mzStatus numberInt(std::int32_t value, std::int32_t base, Handle* out) = 0;
    MZ_UNUSED_SLOT(39)
    MZ_UNUSED_SLOT(40)
    virtual mzStatus indexOf(Handle text, Handle other, std::int32_t start, mzCase sensitivity,
                             std::int32_t* position) = 0;
    virtual mzStatus lastIndexOf(Handle text, Handle other, std::int32_t start, mzCase sensitivity,
                                 std::int32_t* position) = 0;
    MZ_UNUSED_SLOT(43)
    virtual mzStatus remove(Handle text, std::int32_t position, std::int32_t count) = 0;
    MZ_UNUSED_SLOT(45)
    MZ_UNUSED_SLOT(46)
    virtual mzStatus toDouble(Handle text, double* value, bool* ok) = 0;
    virtual mzStatus toInt(Handle text, std::int32_t* value, bool* ok) = 0;
    MZ_UNUSED_SLOT(49)
    MZ_UNUSED_SLOT(50)
    MZ_UNUSED_SLOT(51)
    MZ_UNUSED_SLOT(52)
    MZ_UNUSED_SLOT(53)
    MZ_UNUSED_SLOT(54)
    virtual mzStatus trim(Handle text) = 0;
    virtual mzStatus trimmed(Handle text, Handle* out) = 0;
    MZ_UNUSED_SLOT(57)
    virtual mzStatus charAt(Handle text, std::uint32_t position, char16_t* character) = 0;
    MZ_UNUSED_SLOT(59)
    MZ_UNUSED_SLOT(60)
    virtual mzStatus isDigit(char16_t character, bool* result) = 0;
    MZ_UNUSED_SLOT(62)
    MZ_UNUSED_SLOT(63)
    MZ_UNUSED_SLOT(64)
    MZ_UNUSED_SLOT(65)
    virtual mzStatus isLetterOrNumber(char16_t character, bool* result) = 0;
    MZ_UNUSED_SLOT(67)
    MZ_UNUSED_SLOT(68)
    MZ_UNUSED_SLOT(69)
    virtual mzStatus translate(Handle text, Handle translationSet, Handle* out) = 0;

protected:
    ~mzIStringService() = default;
};

} // namespace ovarin
