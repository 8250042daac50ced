// The runtime client as a whole, inside a library that is loaded and unloaded.

#include "libs/TRovCore/loader/base/TRovModuleAddressMapC.h"
#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "libs/TRovCore/loader/environment/Expansion.h"
#include "libs/TRovCore/loader/proxy/ProxyTable.h"
#include "libs/platform/Environment.h"
#include "libs/platform/Text.h"
#include "standins/runtime/RuntimeAccess.h"
#include "tests/libs/TRovCore/client/SampleClient.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <gtest/gtest.h>

namespace ovarin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::fromPath;
using platform::toPath;
using standin::runtimeControl;

// Takes the folder of the running test program, so the libraries must be built next to it.
fs::path builtLibrary(const char* fileName)
{
    return toPath(TRovGetThisModuleFileName()).replace_filename(fileName);
}

bool isLoaded(const fs::path& file)
{
    const auto modules = platform::loadedModules();
    return std::any_of(modules.begin(), modules.end(),
                       [&](const auto& module) { return toPath(platform::moduleFileName(module)) == file; });
}

/// sample_client, loaded for as long as this object lives.
class Sample {
public:
    explicit Sample(fs::path file = builtLibrary("sample_client.dll"))
        : file_(std::move(file)), library_(fromPath(file_))
    {
        if (!isLoaded(file_))
            throw std::runtime_error("cannot load " + file_.string());
    }

    // Frees the library before looking, so the check fails if anything still holds the module.
    ~Sample()
    {
        library_ = {};
        EXPECT_FALSE(isLoaded(file_));
    }

    // The answer is cut to 99 bytes and a terminator if it is longer than the buffer.
    std::string run(const char* step) const
    {
        char answer[100] = {};
        library_.find<test::SampleRun>("sampleRun")(step, answer, sizeof answer);
        return answer;
    }

    // The code of the proxy lies in the library, so the result must be released before this Sample
    // is destroyed.
    mzIDispatchC makeProxy() const
    {
        mzComPtrC proxy;
        library_.find<test::SampleMakeProxy>("sampleMakeProxy")(&proxy);
        return proxy;
    }

private:
    // Must stay ahead of `library_`: members are initialised in the order of their declaration,
    // and `library_` is opened from this path.
    fs::path file_;
    platform::Library library_;
};

// Lives in the test program and is called from the library: the step "call" passes 21 to "Double"
// and so answers "42".
class Calculator : public proxyObjectC {
public:
    static const proxyClassDescS& staticDescription()
    {
        static constexpr proxyMethodDescS methods[] = {
            proxyMethod("Double", [](Calculator&, int value) { return 2 * value; }),
        };
        static const auto description = proxyClass<Calculator, proxyObjectC>("Calculator", methods);
        return description;
    }

    const proxyClassDescS& classDescription() const override { return staticDescription(); }
};

/// The thread on which `proxy` runs a call that another thread makes.
platform::ThreadId threadOfForeignCall(const mzIDispatchC& proxy)
{
    auto call = std::async(std::launch::async, [&] {
        int thread = 0;
        proxy._invoke("Thread").getInt(thread);
        return static_cast<platform::ThreadId>(thread);
    });
    // The call is carried out on this thread while it pumps. Going straight to get() would block
    // the thread that has to run the call, and neither side would go on.
    while (call.wait_for(0ms) != std::future_status::ready)
        runtimeControl().pumpCalls(10ms);
    return call.get();
}

TEST(ClientLibrary, WorksWithTheInstallationAndLeavesNothingBehind)
{
    test::MessageBoxRecorder boxes;
    // The running object is set before the counts are taken, so that it is part of `before` and
    // does not look like a leak later.
    runtimeControl().setRunningObject("test.calculator", makeComObject<Calculator>()->getDispatch().iface());
    runtimeControl().setLanguage("en");
    const standin::LiveCounts before = runtimeControl().liveCounts();

    // The middle round unloads the library without a "stop". The third then shows that the engine
    // can be started again after that.
    for (const bool stopsTheEngine : {true, false, true}) {
        SCOPED_TRACE(stopsTheEngine ? "stopped" : "unloaded while the engine runs");
        {
            const Sample sample;
            ASSERT_EQ(sample.run("start"), "started");
            EXPECT_TRUE(runtimeControl().isEngineRunning());
            EXPECT_EQ(sample.run("call"), "42");
            EXPECT_EQ(threadOfForeignCall(sample.makeProxy()), platform::currentThreadId());
            EXPECT_EQ(sample.run("translate"), "Please choose a Block:");
            EXPECT_EQ(sample.run("keep"), "kept");
            // Fills the per-thread value of a thread that has ended by the time the library is
            // unloaded, besides that of the main thread.
            std::thread([&] { sample.run("keep"); }).join();
            if (stopsTheEngine) {
                EXPECT_EQ(sample.run("stop"), "stopped");
            }
        }
        EXPECT_FALSE(runtimeControl().isEngineRunning());
        // Holds for the round without "stop" too, so unloading alone has to give back the kept
        // text, the values and the engine.
        EXPECT_EQ(runtimeControl().liveCounts(), before);
    }
    EXPECT_TRUE(boxes.shown().empty());
    runtimeControl().reset();
}

/// `onCall` hears of every call that the engine receives from now on.
void watchEngine(std::function<void()> onCall)
{
    // The engine's log serves as the signal: a line means a call, whatever it says. The sink keeps
    // its own copy of `onCall`, which therefore outlives this function.
    runtimeControl().setLogSink([onCall](const standin::LogLine&) { onCall(); });
    runtimeControl().setChannelLevel(standin::kEngineChannel, 0);
}

// std::exit does not destroy local objects, so `sample` is still loaded, with its engine running
// and its values kept, when the process ends. Any engine call from then on aborts and spoils the
// exit code.
[[noreturn]] void exitWithTheEngineRunning()
{
    const Sample sample;
    const bool ready = sample.run("start") == "started" && sample.run("keep") == "kept";
    // Set up after the steps, since "start" itself calls the engine.
    watchEngine(std::abort);
    // A failed preparation must not pass for a quiet exit, hence the separate code.
    std::exit(ready ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Ends the process while another thread is stuck within "start". The sink signals the first engine
// call and then sleeps for an hour, so an exit that waited for that thread's lock would hang.
[[noreturn]] void exitWhileAnotherThreadStartsTheEngine()
{
    const Sample sample;
    std::promise<void> insideTheLock;
    // The captured reference to the promise stays valid, because std::exit leaves this stack frame
    // in place. A second engine call on another thread would make set_value throw, as the promise
    // is already fulfilled.
    watchEngine([&] {
        insideTheLock.set_value();
        std::this_thread::sleep_for(1h);
    });
    std::thread([&] { sample.run("start"); }).detach();
    insideTheLock.get_future().wait();
    std::exit(EXIT_SUCCESS);
}

TEST(ClientLibrary, NeitherCallsTheRuntimeNorWaitsForALockWhenTheProcessEnds)
{
    // EXPECT_EXIT runs its statement in a child process, so the exit or abort does not end the
    // test program. The empty pattern accepts whatever the child prints.
    EXPECT_EXIT(exitWithTheEngineRunning(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    EXPECT_EXIT(exitWhileAnotherThreadStartsTheEngine(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

/// A copy of the sample in a folder of its own, away from the build's start.env and installation.
class ClientLibraryElsewhere : public testing::Test {
protected:
    // The default initialisers of the members run before this body, so `sampleFile` is ready
    // although it is declared further down.
    ClientLibraryElsewhere()
    {
        fs::copy_file(builtLibrary("sample_client.dll"), sampleFile);
        test::setEnvironment("SAMPLE", "resolved");
    }

    // The start.env beside the sample points KORVIDA at its own folder. In a 64-bit build the
    // client then looks for bin/x86/64/TRovCore.dll there, which is `runtimeFile`.
    void installAsRuntime(const fs::path& library) const
    {
        test::writeFile("start.env", "[ENVIRONS]\nKORVIDA=$DirOfThisFile\n");
        fs::create_directories(runtimeFile.parent_path());
        fs::copy_file(library, runtimeFile);
    }

    // KORVIDA is expanded here, in the test program, and so leads to the build's installation. The
    // sample finds the scratch folder under the same name. Partial and whole runtime therefore
    // never resolve to one file.
    void installPartialRuntime() const
    {
        installAsRuntime(builtLibrary("partial_runtime.dll"));
        platform::setEnvironmentVariable(
            u"WHOLE_RUNTIME", mzComExpandEnvironment(u"$KORVIDA/bin/$OSNAME/$OSSIZE/TRovCore.dll", kFromAllSources));
    }

    /// Checks the answer of a step, and that it complains of `service` (or, for null, of nothing).
    void expectStep(const Sample& sample, const char* step, const char* answer, const char* service)
    {
        SCOPED_TRACE(step);
        // Drops the boxes of earlier steps, so that what is taken below belongs to this step.
        boxes.take();
        EXPECT_EQ(sample.run(step), answer);
        const std::vector<test::ShownBox> shown = boxes.take();
        // Null demands that no box was shown. A named service needs one matching box, and others
        // may stand beside it, because a step can use several services.
        if (!service) {
            EXPECT_EQ(shown, std::vector<test::ShownBox>{});
            return;
        }
        const test::ShownBox complaint{0, "Fatal TROV Startup Error", std::string("Error Load Service:") + service};
        EXPECT_NE(std::find(shown.begin(), shown.end(), complaint), shown.end()) << testing::PrintToString(shown);
    }

    // Walks through the steps with no usable runtime. Loading, unloading, "start", "translate" and
    // "stop" fail or fall back without a box, while the steps that need a service complain of it
    // by name. "translate" gives back the German source text, and "keep" still succeeds, because
    // its text needs no runtime although its variant does.
    void expectNothingWorks()
    {
        {
            const Sample sample(sampleFile);
            EXPECT_TRUE(boxes.shown().empty()) << "loading alone needs no service";
            expectStep(sample, "start", "failed", nullptr);
            expectStep(sample, "translate", "Wählen Sie einen Block:", nullptr);
            // The second attempt shows that a failed service is complained of again and not just
            // at its first use.
            for (int attempt = 0; attempt < 2; ++attempt) {
                expectStep(sample, "variant", "failed", "getVariantService");
                expectStep(sample, "array", "0", "getVariantArrayService");
                expectStep(sample, "path", "failed", "getPathService");
                expectStep(sample, "resolve", "", "getResolverService");
            }
            expectStep(sample, "call", "failed", "getVariantArrayService");
            expectStep(sample, "keep", "kept", "getVariantService");
            expectStep(sample, "stop", "failed", nullptr);
        }
        EXPECT_TRUE(boxes.shown().empty()) << "unloading is silent";
    }

    const fs::path sampleFile = test::scratchFolder() / "sample.dll";
    // Has to match what $KORVIDA/bin/$OSNAME/$OSSIZE expands to in the client, hence the pointer
    // size in bits as a folder name.
    const fs::path runtimeFile =
        test::scratchFolder() / "bin" / "x86" / std::to_string(sizeof(void*) * 8) / "TRovCore.dll";
    test::MessageBoxRecorder boxes;
};

TEST_F(ClientLibraryElsewhere, FailsInOrderWithoutAnInstallation)
{
    expectNothingWorks();
}

TEST_F(ClientLibraryElsewhere, FailsInOrderWhenTheRuntimeHasNoneOfItsExports)
{
    // A library that loads but offers none of the exports must lead to the same answers as no
    // library.
    installAsRuntime(builtLibrary("probe_library.dll"));
    expectNothingWorks();
}

TEST_F(ClientLibraryElsewhere, KeepsBuiltInStringsAwayFromTheRuntime)
{
    // Here the other services could be had, as just one export is withheld. Still each step must
    // fail as it does without a runtime: a runtime that gives no string service is not used at
    // all.
    installPartialRuntime();
    test::setEnvironment("MISSING_EXPORT", "getStringService");
    expectNothingWorks();
}

TEST_F(ClientLibraryElsewhere, FailsInOrderWhenOneExportGivesNothing)
{
    struct Case {
        const char* missing;
        const char* step;
        const char* answer;
        bool complains;
    };
    // A missing log service does no harm, so "variant" still answers "7". The name "nothing" fits
    // no export and makes the last row the control case, in which the whole runtime works.
    const Case cases[] = {
        {"mzComGetEngineRemote", "start", "failed", false}, {"getLogService", "variant", "7", false},
        {"getVariantService", "variant", "failed", true},   {"getVariantArrayService", "array", "0", true},
        {"getPathService", "path", "failed", true},         {"getResolverService", "resolve", "", true},
        {"nothing", "resolve", "resolved", false},
    };
    installPartialRuntime();

    for (const Case& each : cases) {
        SCOPED_TRACE(each.missing);
        // Set before the sample is loaded, so that its first request to the runtime already meets
        // the gap.
        test::setEnvironment("MISSING_EXPORT", each.missing);
        {
            const Sample sample(sampleFile);
            expectStep(sample, each.step, each.answer, each.complains ? each.missing : nullptr);
            // Other steps may fail or succeed here. What counts is that none of them lets an
            // exception escape.
            for (const char* step : {"start", "call", "translate", "variant", "array", "path", "resolve", "keep"})
                EXPECT_NE(sample.run(step), "exception") << step;
            EXPECT_TRUE(isLoaded(runtimeFile));
        }
        // The runtime has to go with the sample, or the next case would meet a library that is
        // already loaded.
        EXPECT_FALSE(isLoaded(runtimeFile));
    }
}

} // namespace
} // namespace ovarin
