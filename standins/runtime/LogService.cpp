#include "standins/runtime/LogService.h"

#include "standins/runtime/TextRules.h"
#include "standins/runtime/Values.h"

namespace ovarin::standin {

mzStatus LogService::registerChannel(mzLogChannelS& channel)
{
    const std::lock_guard lock(mutex_);
    channels_.insert(&channel);
    channel.level = levelOf(channel.name);
    return kStatusOk;
}

mzStatus LogService::log(mzLogChannelS& channel, std::uint32_t level, const char* file, const char* signature,
                         std::uint32_t line, const mzStringHandle& text)
{
    const LogLine entry{channel.name, level, file, signature, line, strings()[text]};
    const std::lock_guard lock(mutex_);
    if (sink_)
        sink_(entry);
    return kStatusOk;
}

mzStatus LogService::unregisterChannel(mzLogChannelS& channel)
{
    const std::lock_guard lock(mutex_);
    channel.level = mzLogChannelS::kWithdrawn;
    return statusOf(channels_.erase(&channel) != 0);
}

void LogService::noteEngineCall(const std::string& text)
{
    const std::lock_guard lock(mutex_);
    if (sink_ && levelOf(kEngineChannel) <= 0)
        sink_({kEngineChannel, 0, "", "", 0, fromLatin1(text)});
}

void LogService::setLevel(const std::string& channel, std::int32_t level)
{
    const std::lock_guard lock(mutex_);
    levels_[channel] = level;
    publishLevels();
}

void LogService::setSink(std::function<void(const LogLine&)> sink)
{
    const std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

void LogService::reset()
{
    const std::lock_guard lock(mutex_);
    sink_ = nullptr;
    levels_.clear();
    publishLevels();
}

std::int32_t LogService::levelOf(const std::string& channel) const
{
    const auto found = levels_.find(channel);
    return found != levels_.end() ? found->second : RuntimeControl::kSilent;
}

void LogService::publishLevels()
{
    for (mzLogChannelS* channel : channels_)
        channel->level = levelOf(channel->name);
}

} // namespace ovarin::standin
