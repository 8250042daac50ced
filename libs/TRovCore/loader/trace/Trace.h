#pragma once

#include "libs/TRovCore/loader/trace/StaticLogger.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Code tracing on the channel "korvida.codetrack". While that channel's level is above `LogLevel::trace`, each of
// these costs one comparison, builds no text and allocates nothing.

namespace ovarin {

/// Writes one line. `text` is a literal, or a function that is called only when the line is wanted.
template <class Text>
void traceLine(const Text& text, const SourceSpot& where = SourceSpot::current()) noexcept
{
    codeTrackChannel.write(LogLevel::trace, text, where);
}

/// Writes the line twice: into the trace, and at the level of exceptions.
template <class Text>
void traceError(const Text& text, const SourceSpot& where = SourceSpot::current()) noexcept
{
    codeTrackChannel.write(LogLevel::trace, text, where);
    codeTrackChannel.write(LogLevel::exception, text, where);
}

/// Writes "Enter Call " or, when `leaving`, "Leave Call ", followed by the call text.
void mzComCodeTrackCall(const SourceSpot& where, bool leaving, const char* callText);

/// Flips the calling thread's toggle and returns whether it is now on. An operation that traces itself by calling
/// itself tells the outer call from the inner one by it; `traced` has the body at hand and leaves it alone.
bool mzComCodeTrackThreadToggle();

namespace detail {

void traceReturn(const SourceSpot& where, const mzComStringC& result);
void traceReturn(const SourceSpot& where, std::int32_t result);
void traceReturnOfUnknown(const SourceSpot& where);
void traceException(const SourceSpot& where, const char* callText);

} // namespace detail

/// Writes "Return " and the result: a text as it is, a flag or a 32-bit integer in decimal, anything else as "unknown".
template <class Result>
const Result& mzComCodeTrackReturn(const Result& result, const SourceSpot& where)
{
    if constexpr (std::same_as<Result, mzComStringC>)
        detail::traceReturn(where, result);
    else if constexpr (std::integral<Result> && std::numeric_limits<Result>::digits <= 32)
        detail::traceReturn(where, static_cast<std::int32_t>(result));
    else
        detail::traceReturnOfUnknown(where);
    return result;
}

/// Runs `body` as a traced operation: "Enter Call " before it, then "Return " with its result, or "Exception in "
/// when it throws. Result and exception reach the caller unchanged.
///
///     return traced("CallBack(key_in)", [&] { return uiManager_->ExecuteCommand(key_in); });
template <class Body>
auto traced(const char* callText, Body&& body, const SourceSpot& where = SourceSpot::current())
{
    if (!codeTrackChannel.allows(LogLevel::trace))
        return body();

    mzComCodeTrackCall(where, false, callText);
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
        } else {
            auto result = body();
            mzComCodeTrackReturn(result, where);
            return result;
        }
    } catch (...) {
        detail::traceException(where, callText);
        throw;
    }
}

/// Writes "Enter " and `name` now, and "Leave Frame" when the scope ends, however it ends.
class [[nodiscard]] __mzComCodeTrackFrameS {
public:
    explicit __mzComCodeTrackFrameS(const char* name, const SourceSpot& where = SourceSpot::current()) noexcept;

    /// For a name that has to be built; `name` is called only when the line is wanted.
    template <std::invocable Name>
    explicit __mzComCodeTrackFrameS(const Name& name, const SourceSpot& where = SourceSpot::current()) noexcept
        : where_(where)
    {
        traceLine([&] { return "Enter " + name(); }, where);
    }

    __mzComCodeTrackFrameS(const __mzComCodeTrackFrameS&) = delete;
    __mzComCodeTrackFrameS& operator=(const __mzComCodeTrackFrameS&) = delete;
    ~__mzComCodeTrackFrameS();

    /// Writes "Checkpoint" with the caller's line.
    void checkpoint(const SourceSpot& where = SourceSpot::current()) const noexcept;

private:
    SourceSpot where_;
};

using TraceFrame = __mzComCodeTrackFrameS;

} // namespace ovarin
