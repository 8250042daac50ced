#pragma once

#include "libs/TRovCore/api/mzIDispatch.h"
#include "libs/TRovCore/loader/engine/LastError.h"
#include "libs/TRovCore/loader/values/mzComVariantArrayC.h"

namespace ovarin {

/// Makes late-bound calls on an engine object. Nothing is thrown: every call replaces the thread's last error
/// (mzComGetLastError), and a call on an empty wrapper fails like any other.
class mzIDispatchC : public mzComPtrT<mzIDispatch> {
public:
    mzIDispatchC() = default;
    mzIDispatchC(mzIDispatch* object) : mzComPtrT(object) {}
    /// Queries `object` for "mzIDispatch"; empty when it does not answer.
    mzIDispatchC(const mzComPtrC& object) : mzComPtrT(object) {}

    /// Both are empty on any failure.
    static mzIDispatchC createInstance(const char* className);
    static mzIDispatchC getRunningObject(const char* name, std::uint32_t flags = 0);

    mzStatus invoke(const mzComStringC& name, const mzComVariantArrayC& arguments, mzComVariantC& result) const;
    /// Returns the result, and traces a failure.
    mzComVariantC _invoke(const mzComStringC& name, const mzComVariantArrayC& arguments = {}) const;
    /// Returns the value, and traces a failure.
    mzComVariantC getProperty(const mzComStringC& name) const;
    mzStatus setProperty(const mzComStringC& name, const mzComVariantC& value) const;

    /// A call of any kind: `flags` holds kInvokeMethod, kInvokePropertyGet or kInvokePropertyPut.
    static mzStatus invokeFlags(const mzComPtrT<mzIDispatch>& object, const mzComStringC& name, std::uint32_t flags,
                                const mzComVariantArrayC& arguments, mzComVariantC& result);

    /// Records as the last error that the call just made gave a result of the wrong type. Always succeeds.
    static mzStatus setReturnConversionError(const mzComPtrT<mzIDispatch>& object, const mzComStringC& name,
                                             std::uint32_t flags, const mzComVariantArrayC& arguments);

    /// Follows default members until one gives something other than a dispatch object, or fails.
    /// Empty for an empty wrapper. Leaves the last error alone.
    mzComVariantC defaultValue() const;
};

} // namespace ovarin
