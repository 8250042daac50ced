#pragma once

#include "libs/TRovCore/api/mzILogService.h"
#include "standins/runtime/Lifetime.h"
#include "standins/runtime/RuntimeControl.h"

#include <map>
#include <mutex>
#include <set>

namespace ovarin::standin {

/// Keeps the levels of the registered channels and hands every line to a sink.
class LogService final : public Service<mzILogService> {
public:
    mzStatus registerChannel(mzLogChannelS& channel) override;
    mzStatus log(mzLogChannelS& channel, std::uint32_t level, const char* file, const char* signature,
                 std::uint32_t line, const mzStringHandle& text) override;
    mzStatus unregisterChannel(mzLogChannelS& channel) override;

    /// Writes to kEngineChannel, when that is open.
    void noteEngineCall(const std::string& text);

    void setLevel(const std::string& channel, std::int32_t level);
    void setSink(std::function<void(const LogLine&)> sink);
    void reset();

private:
    std::int32_t levelOf(const std::string& channel) const;
    void publishLevels();

    /// Recursive, because a sink may do what writes further lines.
    std::recursive_mutex mutex_;
    std::map<std::string, std::int32_t> levels_;
    std::set<mzLogChannelS*> channels_;
    std::function<void(const LogLine&)> sink_;
};

} // namespace ovarin::standin
