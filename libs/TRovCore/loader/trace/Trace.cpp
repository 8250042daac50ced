#include "libs/TRovCore/loader/trace/Trace.h"

#include "libs/TRovCore/loader/base/ThreadSlots.h"

namespace ovarin {
namespace {

constinit ThreadSlot<bool> toggle;

void writeJoined(LogLevel level, const char* first, const char* second, const SourceSpot& where)
{
    const auto text = [&] { return mzComStringC(first) + second; };
    codeTrackChannel.write(level, text, where);
}

} // namespace

void mzComCodeTrackCall(const SourceSpot& where, bool leaving, const char* callText)
{
    writeJoined(LogLevel::trace, leaving ? "Leave Call " : "Enter Call ", callText, where);
}

bool mzComCodeTrackThreadToggle()
{
    bool& isOn = *toggle;
    isOn = !isOn;
    return isOn;
}

void detail::traceReturn(const SourceSpot& where, const mzComStringC& result)
{
    traceLine([&] { return "Return " + result; }, where);
}

void detail::traceReturn(const SourceSpot& where, std::int32_t result)
{
    traceLine([&] { return "Return " + mzComStringC::number(result); }, where);
}

void detail::traceReturnOfUnknown(const SourceSpot& where)
{
    traceLine("Return unknown", where);
}

void detail::traceException(const SourceSpot& where, const char* callText)
{
    for (const LogLevel level : {LogLevel::trace, LogLevel::exception})
        writeJoined(level, "Exception in ", callText, where);
}

__mzComCodeTrackFrameS::__mzComCodeTrackFrameS(const char* name, const SourceSpot& where) noexcept : where_(where)
{
    writeJoined(LogLevel::trace, "Enter ", name, where_);
}

__mzComCodeTrackFrameS::~__mzComCodeTrackFrameS()
{
    traceLine("Leave Frame", where_);
}

void __mzComCodeTrackFrameS::checkpoint(const SourceSpot& where) const noexcept
{
    traceLine("Checkpoint", {where_.file, where_.signature, where.line});
}

} // namespace ovarin
