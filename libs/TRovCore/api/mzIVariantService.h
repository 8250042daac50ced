#pragma once

#include "libs/TRovCore/api/Handles.h"
#include "libs/TRovCore/api/mzIUnknown.h"

namespace ovarin {

/// Owns all variants. A read that fails leaves its out value alone.
class mzIVariantService : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIVariantService"};
    using Handle = mzVariantHandle;

    virtual mzStatus create(Handle* out) = 0;
    virtual mzStatus copy(Handle source, Handle* out) = 0;
    MZ_UNUSED_SLOT(5)
    MZ_UNUSED_SLOT(6)
    MZ_UNUSED_SLOT(7)
    virtual mzStatus fromDouble(const double* value, Handle* out) = 0;
    MZ_UNUSED_SLOT(9)
    virtual mzStatus fromArray(const mzVariantArrayHandle& array, Handle* out) = 0;
    virtual mzStatus fromObject(mzIUnknown* object, Handle* out) = 0;
    virtual mzStatus fromString(const mzStringHandle& text, Handle* out) = 0;
    MZ_UNUSED_SLOT(13)
    MZ_UNUSED_SLOT(14)
    virtual mzStatus setBool(Handle variant, bool value) = 0;
    MZ_UNUSED_SLOT(16)
    virtual mzStatus assign(Handle target, Handle source) = 0;
    virtual mzStatus setArray(Handle variant, const mzVariantArrayHandle& array) = 0;
    MZ_UNUSED_SLOT(19)
    virtual mzStatus setInt(Handle variant, std::int32_t value) = 0;
    virtual mzStatus setString(Handle variant, const mzStringHandle& text) = 0;
    virtual mzStatus setObject(Handle variant, mzIUnknown* object) = 0;
    MZ_UNUSED_SLOT(23)
    MZ_UNUSED_SLOT(24)
    virtual mzStatus destroy(Handle* variant) = 0;
    virtual mzStatus clear(Handle variant) = 0;
    MZ_UNUSED_SLOT(27)
    virtual mzStatus asInt(Handle variant, std::int32_t& value) = 0;
    MZ_UNUSED_SLOT(29)
    virtual mzStatus asString(Handle variant, mzStringHandle& text) = 0;
    virtual mzStatus asArray(Handle variant, mzVariantArrayHandle& array) = 0;
    MZ_UNUSED_SLOT(32)
    MZ_UNUSED_SLOT(33)
    MZ_UNUSED_SLOT(34)
    virtual mzStatus asObject(Handle variant, mzComPtrC& object) = 0;
    virtual mzStatus getBool(Handle variant, bool& value) = 0;
    virtual mzStatus getInt(Handle variant, std::int32_t& value) = 0;
    MZ_UNUSED_SLOT(38)
    virtual mzStatus getString(Handle variant, mzStringHandle& text) = 0;
    MZ_UNUSED_SLOT(40)
    MZ_UNUSED_SLOT(41)
    MZ_UNUSED_SLOT(42)
    MZ_UNUSED_SLOT(43)
    virtual mzStatus getObject(Handle variant, mzComPtrC& object) = 0;
    virtual mzStatus isInt(Handle variant, bool& result) = 0;
    MZ_UNUSED_SLOT(46)
    MZ_UNUSED_SLOT(47)
    MZ_UNUSED_SLOT(48)
    MZ_UNUSED_SLOT(49)
    MZ_UNUSED_SLOT(50)
    virtual mzStatus isValid(Handle variant, std::int32_t& result) = 0;
    MZ_UNUSED_SLOT(52)
    MZ_UNUSED_SLOT(53)
    MZ_UNUSED_SLOT(54)
    virtual mzStatus toString(Handle variant, mzStringHandle& text) = 0;
    MZ_UNUSED_SLOT(56)
    virtual mzStatus typeName(Handle variant, mzStringHandle& text) = 0;
    virtual mzStatus toDebugString(Handle variant, mzStringHandle& text) = 0;

protected:
    ~mzIVariantService() = default;
};

/// Owns all variant arrays.
class mzIVariantArrayService : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIVariantArrayService"};
    using Handle = mzVariantArrayHandle;

    virtual mzStatus create(Handle* out) = 0;
    virtual mzStatus copy(Handle source, Handle* out) = 0;
    virtual mzStatus destroy(Handle* array) = 0;
    virtual mzStatus assign(Handle target, Handle source) = 0;
    virtual mzStatus resize(Handle array, std::uint32_t count) = 0;
    virtual mzStatus get(Handle array, std::uint32_t index, mzVariantHandle* out) = 0;
    virtual mzStatus set(Handle array, std::uint32_t index, mzVariantHandle value) = 0;
    virtual mzStatus size(Handle array, std::int32_t& count) = 0;
    virtual mzStatus append(Handle array, const mzVariantHandle& value) = 0;
    MZ_UNUSED_SLOT(12)
    MZ_UNUSED_SLOT(13)
    MZ_UNUSED_SLOT(14)
    MZ_UNUSED_SLOT(15)
    MZ_UNUSED_SLOT(16)
    MZ_UNUSED_SLOT(17)
    MZ_UNUSED_SLOT(18)
    virtual mzStatus removeAt(Handle array, std::uint32_t index) = 0;

protected:
    ~mzIVariantArrayService() = default;
};

} // namespace ovarin
