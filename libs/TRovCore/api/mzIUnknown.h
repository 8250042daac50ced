#pragma once

#include "libs/TRovCore/api/mzIIDS.h"

#include <cstdint>

/// Holds the place of an operation that the runtime library has and we never call.
/// The order of the virtual functions in this folder is the binary contract with that library.
#define MZ_UNUSED_SLOT(number)                                                                                         \
    virtual mzStatus unusedSlot##number()                                                                              \
    {                                                                                                                  \
        return kStatusFailed;                                                                                          \
    }

namespace ovarin {

/// Result of a runtime operation: 0 is success, everything else a failure.
using mzStatus = std::uint32_t;
inline constexpr mzStatus kStatusOk = 0;
inline constexpr mzStatus kStatusFailed = 1;

class mzComPtrC;

/// Root of every component interface. Each interface names itself in `kId`; its own operations begin at slot 3.
class mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIUnknown"};

    /// Puts the interface `id` of this object into `out`; kStatusFailed when there is none.
    virtual mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) = 0;
    /// Returns the new count.
    virtual std::uint32_t addRef() = 0;
    /// Returns the remaining count; the object ends at 0.
    virtual std::uint32_t release() = 0;

protected:
    ~mzIUnknown() = default;
};

} // namespace ovarin
