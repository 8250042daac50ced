#pragma once

#include "libs/TRovCore/api/Handles.h"
#include "libs/TRovCore/api/mzIUnknown.h"

#include <atomic>

namespace ovarin {

/// One log channel of a module. A line is written when its level is at least `level`.
struct mzLogChannelS {
    static constexpr std::int32_t kUnregistered = -2;
    /// Left in `level` by a log service that has let go of the record.
    static constexpr std::int32_t kWithdrawn = 100001;

    /// Belongs to the log service from the registration on.
    std::atomic<std::int32_t> level{kUnregistered};
    const char* name = nullptr;
};

class mzILogService : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzILogService"};

    /// Sets the record's level, and keeps its address until it is unregistered.
    virtual mzStatus registerChannel(mzLogChannelS& channel) = 0;
    MZ_UNUSED_SLOT(4)
    virtual mzStatus log(mzLogChannelS& channel, std::uint32_t level, const char* file, const char* signature,
                         std::uint32_t line, const mzStringHandle& text) = 0;
    MZ_UNUSED_SLOT(6)
    MZ_UNUSED_SLOT(7)
    MZ_UNUSED_SLOT(8)
    MZ_UNUSED_SLOT(9)
    MZ_UNUSED_SLOT(10)
    virtual mzStatus unregisterChannel(mzLogChannelS& channel) = 0;

protected:
    ~mzILogService() = default;
};

} // namespace ovarin
