#pragma once

#include "standins/runtime/RuntimeControl.h"

#include <iosfwd>
#include <mutex>
#include <vector>

// The caller's side of the stand-in runtime's back door (target standin_runtime_access).

namespace ovarin::standin {

/// Loads the stand-in TRovCore through this module's own loader. Throws std::runtime_error when it is not found.
RuntimeControl& runtimeControl();

/// Opens a channel down to `level` and collects its lines while it lives. Only one may live at a time.
class LogCapture {
public:
    LogCapture(const char* channel, std::int32_t level);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<LogLine> lines() const;
    /// The lines' texts, as UTF-8.
    std::vector<std::string> texts() const;

private:
    RuntimeControl& control_;
    std::string channel_;
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

std::ostream& operator<<(std::ostream& stream, const LiveCounts& counts);

} // namespace ovarin::standin
