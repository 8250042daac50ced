#include "standins/runtime/RuntimeAccess.h"

#include "libs/TRovCore/loader/library/Loader.h"
#include "libs/platform/Text.h"

#include <ostream>
#include <stdexcept>

namespace ovarin::standin {

RuntimeControl& runtimeControl()
{
    static constinit ExportCache getControl{nullptr};
    RuntimeControl* control = nullptr;
    if (mzComGetCoreProc(RuntimeControl::kExportName, &getControl))
        reinterpret_cast<mzStatus (*)(RuntimeControl**)>(getControl.load())(&control);
    if (control == nullptr)
        throw std::runtime_error("the stand-in TRovCore was not found");
    return *control;
}

LogCapture::LogCapture(const char* channel, std::int32_t level) : control_(runtimeControl()), channel_(channel)
{
    control_.setLogSink([this](const LogLine& line) {
        const std::lock_guard lock(mutex_);
        if (line.channel == channel_)
            lines_.push_back(line);
    });
    control_.setChannelLevel(channel, level);
}

LogCapture::~LogCapture()
{
    control_.setChannelLevel(channel_.c_str(), RuntimeControl::kSilent);
    control_.setLogSink({});
}

std::vector<LogLine> LogCapture::lines() const
{
    const std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::texts() const
{
    std::vector<std::string> texts;
    for (const LogLine& line : lines())
        texts.push_back(platform::toUtf8(line.text));
    return texts;
}

std::ostream& operator<<(std::ostream& stream, const LiveCounts& counts)
{
    return stream << counts.strings << " strings, " << counts.variants << " variants, " << counts.arrays << " arrays, "
                  << counts.paths << " paths, " << counts.objects << " objects, " << counts.registrations
                  << " registrations";
}

} // namespace ovarin::standin
