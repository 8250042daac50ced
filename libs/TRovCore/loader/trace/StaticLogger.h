#pragma once

#include "libs/TRovCore/api/mzILogService.h"
#include "libs/TRovCore/loader/trace/SourceSpot.h"
#include "libs/TRovCore/loader/values/mzComStringC.h"
#include "libs/platform/Guard.h"

#include <type_traits>

namespace ovarin {

/// A line is written when its channel's level is at most the line's.
enum class LogLevel : std::int32_t { trace = 5000, proxyCall = 10000, exception = 40000 };

/// The runtime's log service, as the channels use it.
class StaticLogger {
public:
    /// Registers the channel, which gives it its level. Without a log service it stays unregistered.
    static void init(mzLogChannelS& channel);

    /// Writes one line. The caller has tested the level.
    static void log(mzLogChannelS& channel, LogLevel level, const SourceSpot& where, const mzComStringC& text);
};

/// A channel of this library. It registers itself on first use and is unregistered at unload.
class LogChannel : public mzLogChannelS {
public:
    constexpr explicit LogChannel(const char* channelName) : mzLogChannelS{.name = channelName} {}

    bool allows(LogLevel lineLevel) noexcept
    {
        if (level.load(std::memory_order_relaxed) == kUnregistered)
            guarded([this] { StaticLogger::init(*this); });
        return level.load(std::memory_order_relaxed) <= static_cast<std::int32_t>(lineLevel);
    }

    /// Writes a line if the level allows it. `text` is a literal, or a function that is called only then:
    ///
    ///     codeTrackChannel.write(LogLevel::trace, [&] { return "Native Pool:" + folder; });
    template <class Text>
    void write(LogLevel lineLevel, const Text& text, const SourceSpot& where = SourceSpot::current()) noexcept
    {
        if (!allows(lineLevel))
            return;
        guarded([&] {
            if constexpr (std::is_invocable_v<Text>)
                StaticLogger::log(*this, lineLevel, where, text());
            else
                StaticLogger::log(*this, lineLevel, where, text);
        });
    }
};

/// "korvida.codetrack": the traces of the whole plug-in.
extern constinit LogChannel codeTrackChannel;

/// "korvida.libs.TRovCore.mzcom.proxyobj": the calls that the engine makes on proxy objects.
extern constinit LogChannel proxyChannel;

/// The record of `codeTrackChannel`, registered.
mzLogChannelS& mzComCodeTrackChannel();

} // namespace ovarin
