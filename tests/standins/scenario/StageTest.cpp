/*
 * Checks that the stage reports what goes wrong in a scenario, since a stage that misses a fault
 * lets the scenario pass. Scripts run against a door whose only action is the one a test hands
 * over for its start. The last test covers the call gate, which decides for each call whether it
 * goes through.
 */
#include "standins/scenario/Stage.h"

#include "libs/TRovCore/loader/engine/mzIDispatchC.h"

#include <gmock/gmock.h>

#include <functional>

namespace ovarin {
namespace {

using namespace standin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A plug-in that does one thing when it starts, and never tidies up.
class CarelessDoor final : public Door {
public:
    explicit CarelessDoor(std::function<void(IDispatch*)> onStart) : onStart_(std::move(onStart)) {}

    void start(IDispatch* hostApplication) override { onStart_(hostApplication); }
    void execute(std::int32_t /*key*/) override {}
    void stop() override {}
    void unload() override {}

private:
    std::function<void(IDispatch*)> onStart_;
};

// Runs the script to its end and returns the failures that the stage noted. A script that the
// stage does not accept throws instead.
std::vector<std::string> failuresOf(
    const char* script, std::function<void(IDispatch*)> onStart = [](IDispatch*) {})
{
    Stage stage({nlohmann::json::parse(script), {}}, std::make_unique<CarelessDoor>(std::move(onStart)));
    stage.run();
    return stage.failures();
}

TEST(Stage, NoticesWhatThePluginStillHolds)
{
    EXPECT_THAT(failuresOf("{}"), IsEmpty());

    // Lives in the test and so outlasts the run; its reference is still held when the stage
    // counts.
    ComPtr<IDispatch> host;
    EXPECT_THAT(failuresOf("{}", [&](IDispatch* application) { host = application; }),
                ElementsAre(HasSubstr("/held/host: expected 0, found 1")));

    std::optional<mzComStringC> text;
    EXPECT_THAT(failuresOf("{}", [&](IDispatch*) { text.emplace("kept"); }), ElementsAre(HasSubstr("/held/runtime")));

    mzIDispatchC service;
    EXPECT_THAT(failuresOf("{}", [&](IDispatch*) { service = mzIDispatchC::getRunningObject("iface.menuservice"); }),
                testing::Contains(HasSubstr("MenuService")));
}

TEST(Stage, FailsOnErrorsThatTheScenarioDoesNotMention)
{
    // No connection is registered, so the delivery fails. The second script expects one error, and
    // {} accepts it whatever it says.
    EXPECT_THAT(failuresOf(R"({"steps": [{"deliver": ""}]})"), ElementsAre(HasSubstr("no connection is registered")));
    EXPECT_THAT(failuresOf(R"({"steps": [{"deliver": ""}], "expect": {"errors": [{}]}})"), IsEmpty());
}

TEST(Stage, ChecksAStepsExpectationAtOnce)
{
    // Step 2 expects what only step 3 writes. If the checks waited for the end, it would pass.
    // Step 1 also shows that either slash matches.
    const char* script = R"({"steps": [
        {"files": {"a": "%temp%\\one"}, "expect": {"files": {"a": "%temp%/one"}}},
        {"expect": {"files": {"a": "two"}}},
        {"files": {"a": "two"}}]})";
    EXPECT_THAT(failuresOf(script), ElementsAre(HasSubstr("after step 2, /files/a")));
}

TEST(Stage, RefusesWhatIsMisspelt)
{
    for (const char* script : {
             R"({"expected": {}})",
             R"({"catalogue": {"option": {}}})",
             R"({"steps": [{"comand": 1}]})",
             R"({"steps": [{"command": "Replase"}]})",
             R"({"steps": [{"command": 1, "format": "STEP"}]})",
             R"({"steps": [{"command": 1, "deliver": ""}]})",
         })
        EXPECT_THROW(failuresOf(script), std::exception) << script;
}

TEST(CallGate, FailsOneCallOrAllFromOneOn)
{
    CallGate gate;
    const auto next = [&gate](std::initializer_list<const char*> names) {
        std::string results;
        for (const char* name : names)
            results += gate.admit(name, [] { return "()"; }) ? '+' : '-';
        return results;
    };
    gate.failCall(2);
    EXPECT_EQ(next({"a", "b", "c"}), "+-+");
    // Arming starts the count again, so the second call is b once more.
    gate.failFromCall(2);
    EXPECT_EQ(next({"a", "b", "c"}), "+--");
    gate.stopFailing();
    gate.failNamed("a");
    EXPECT_EQ(next({"a", "b", "a"}), "-+-");
    // One, two and two faults; neither arming nor stopFailing resets this total.
    EXPECT_EQ(gate.faultsFired(), 5U);
}

} // namespace
} // namespace ovarin
