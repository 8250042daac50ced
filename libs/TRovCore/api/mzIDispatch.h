#pragma once

#include "libs/TRovCore/api/mzIException.h"

namespace ovarin {

class mzComVariantArrayC;
class mzComVariantC;

// The kind of a late-bound call, in the low bits of its flags.
inline constexpr std::uint32_t kInvokeMethod = 1;
inline constexpr std::uint32_t kInvokePropertyGet = 2;
inline constexpr std::uint32_t kInvokePropertyPut = 4;

/// An object whose members are called by name.
class mzIDispatch : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIDispatch"};

    /// The empty name is the default member. On failure the callee may fill `exception`.
    virtual mzStatus invokeByName(const mzComStringC& name, std::uint32_t flags, const mzComVariantArrayC& arguments,
                                  mzComVariantC& result, mzComPtrT<mzIException>& exception) = 0;

protected:
    ~mzIDispatch() = default;
};

} // namespace ovarin
