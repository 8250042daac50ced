#include "libs/TRovCore/loader/trace/StaticLogger.h"

#include "libs/TRovCore/loader/base/LazySingleton.h"
#include "libs/TRovCore/loader/values/Services.h"

namespace ovarin {

constinit LogChannel codeTrackChannel("korvida.codetrack");
constinit LogChannel proxyChannel("korvida.libs.TRovCore.mzcom.proxyobj");

namespace {

/// The log service keeps the address of each record, which is gone once this library is unloaded.
struct ChannelWithdrawal {
    ~ChannelWithdrawal()
    {
        for (LogChannel* channel : {&codeTrackChannel, &proxyChannel}) {
            if (channel->level != LogChannel::kUnregistered && channel->level != LogChannel::kWithdrawn)
                guarded([&] { logService().unregisterChannel(*channel); });
            channel->level = LogChannel::kWithdrawn;
        }
    }
};

} // namespace

void StaticLogger::init(mzLogChannelS& channel)
{
    LazySingleton<ChannelWithdrawal, ExitPriority::logChannels>::instance();
    logService().registerChannel(channel);
}

void StaticLogger::log(mzLogChannelS& channel, LogLevel level, const SourceSpot& where, const mzComStringC& text)
{
    logService().log(channel, static_cast<std::uint32_t>(level), where.file, where.signature, where.line,
                     text.handle());
}

mzLogChannelS& mzComCodeTrackChannel()
{
    if (codeTrackChannel.level == LogChannel::kUnregistered)
        StaticLogger::init(codeTrackChannel);
    return codeTrackChannel;
}

} // namespace ovarin
