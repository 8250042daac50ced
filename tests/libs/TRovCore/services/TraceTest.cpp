/*
 * Runs calls through the tracing wrappers and compares the log lines they leave on one channel
 * with the expected texts. A log capture fixes the channel level first, 5000 to trace or 5001 to
 * stay silent, and must exist before the traced call. The last test needs no log and checks a flag
 * kept per thread.
 */
#include "libs/TRovCore/loader/trace/Trace.h"

#include "standins/runtime/RuntimeAccess.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace ovarin {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kChannel = "korvida.codetrack";

TEST(Trace, WritesNestedCallsWithTheTextOfEachKindOfResult)
{
    const standin::LogCapture log(kChannel, 5000);
    int runs = 0;

    const std::int32_t result = traced("Outer(a)", [&] {
        ++runs;
        traced("Text()", [] { return mzComStringC("abc"); });
        traced("Flag()", [] { return true; });
        traced("Pointer()", [&] { return &runs; });
        // As a signed 32-bit number 0x80004005 is 2147500037 - 4294967296 = -2147467259, the text
        // expected in the log.
        return static_cast<std::int32_t>(0x80004005);
    });

    EXPECT_EQ(result, -2147467259);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log.texts(), (Texts{"Enter Call Outer(a)", "Enter Call Text()", "Return abc", "Enter Call Flag()",
                                  "Return 1", "Enter Call Pointer()", "Return unknown", "Return -2147467259"}));
}

TEST(Trace, ReportsAnExceptionAtBothLevelsAndClosesTheFrame)
{
    const standin::LogCapture log(kChannel, 5000);
    // Counts down to the line that builds the frame, so no line may be put in between. Leaving
    // reports that line again, while the checkpoint reports its own.
    const std::uint32_t frameLine = __LINE__ + 2;
    const auto failing = [] {
        const TraceFrame frame("Frame");
        frame.checkpoint();
        throw std::out_of_range("mine");
    };

    EXPECT_THROW(traced("Failing()", failing), std::out_of_range);

    ASSERT_EQ(log.texts(), (Texts{"Enter Call Failing()", "Enter Frame", "Checkpoint", "Leave Frame",
                                  "Exception in Failing()", "Exception in Failing()"}));
    const std::vector<standin::LogLine> lines = log.lines();
    EXPECT_TRUE(lines[1].file.ends_with("TraceTest.cpp"));
    EXPECT_EQ(lines[2].line, frameLine + 1);
    EXPECT_EQ(lines[3].line, frameLine);
    EXPECT_EQ(lines[4].level, 5000U);
    EXPECT_EQ(lines[5].level, 40000U);
}

TEST(Trace, BuildsNoTextAboveItsLevel)
{
    const standin::LogCapture log(kChannel, 5001);
    bool textWasBuilt = false;

    EXPECT_EQ(traced("Quiet()", [] { return 7; }), 7);
    EXPECT_THROW(traced("Quiet()", [] { throw std::out_of_range("mine"); }), std::out_of_range);
    TraceFrame("Quiet").checkpoint();
    // The text comes from a callable, so its cost is avoided when the level is too high.
    traceLine([&] {
        textWasBuilt = true;
        return mzComStringC("costly");
    });

    EXPECT_FALSE(textWasBuilt);
    EXPECT_EQ(log.texts(), Texts{});
}

TEST(Trace, KeepsAToggleForEachThread)
{
    EXPECT_TRUE(mzComCodeTrackThreadToggle());
    // The new thread gets true although this thread has already toggled once.
    std::thread([] { EXPECT_TRUE(mzComCodeTrackThreadToggle()); }).join();
    EXPECT_FALSE(mzComCodeTrackThreadToggle());
}

} // namespace
} // namespace ovarin
