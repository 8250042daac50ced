#include "standins/scenario/Stage.h"

#include "libs/platform/Guard.h"
#include "standins/catalogue/Files.h"
#include "standins/scenario/Expectation.h"
#include "standins/scenario/Steps.h"

#include <algorithm>

namespace ovarin::standin {
namespace {

using nlohmann::json;

constexpr const char* kTraceChannel = "korvida.codetrack";
constexpr std::int32_t kTraceLevel = 5000;

/// What every scenario expects at its end, unless it says otherwise.
json impliedExpectation()
{
    return {
        {"held", {{"host", 0}, {"catalogue", json::array()}, {"runtime", 0}}},
        {"warnings", json::array()},
        {"errors", json::array()},
        {"boxes", json::array()},
    };
}

std::size_t aliveInRuntime()
{
    return runtimeControl().liveCounts().total();
}

/// The <text> of each "Creation warning in module '<module>' -> <source>: <text>".
json warningsAmong(const json& messages)
{
    constexpr std::string_view kBeforeText = ": ";
    json warnings = json::array();
    for (const json& entry : messages) {
        const auto message = entry.get<std::string>();
        const std::size_t at = message.find(kBeforeText);
        if (message.starts_with("Creation warning") && at != std::string::npos)
            warnings.push_back(message.substr(at + kBeforeText.size()));
    }
    return warnings;
}

} // namespace

Stage::Stage(Scenario scenario, std::unique_ptr<Door> door)
    : scenario_(std::move(scenario)),
      host_(temp_.expand(scenario_.get("host"))),
      catalogue_(temp_.expand(scenario_.get("catalogue"))),
      door_(std::move(door))
{
    requireKnownKeys(scenario_.script,
                     {"host", "catalogue", "files", "language", "deliverable", "log", "steps", "expect"});
    runtimeControl().setLanguage(scenario_.get("language", "de").get<std::string>());
    writeFiles(temp_.expand(scenario_.get("files")));

    catalogue_.calls().setLogging(logs("catalogue"));
    if (logs("host"))
        host_.startLog();
    if (logs("trace"))
        trace_.emplace(kTraceChannel, kTraceLevel);
}

Stage::~Stage()
{
    guarded([this] { stop(); });
}

void Stage::run()
{
    const json steps = scenario_.get("steps", json::array());
    if (std::none_of(steps.begin(), steps.end(), [](const json& step) { return step.contains("start"); }))
        start();
    for (const json& step : steps)
        play(step);
    stop();

    json expected = impliedExpectation();
    expected.update(scenario_.get("expect"));
    check("at the end", expected);
}

void Stage::start()
{
    if (running_)
        return;
    runtimeBeforeStart_ = aliveInRuntime();
    door_->start(host_.application().get());
    running_ = true;
}

void Stage::stop()
{
    if (!running_)
        return;
    door_->stop();
    if (openPicks_ > 0)
        return;
    running_ = false;
    held_ = {{"host", host_.liveObjects()}, {"catalogue", catalogue_.liveObjects()}};

    host_.disconnectSinks();
    catalogue_.releasePlugin();
    door_->unload();
    held_["runtime"] = static_cast<std::ptrdiff_t>(aliveInRuntime() - runtimeBeforeStart_);
}

void Stage::play(const json& step)
{
    const std::string name = "step " + std::to_string(++stepsPlayed_);
    try {
        for (const json& answer : step.value("picks", json::array()))
            queuePick(answer);
        perform(*this, temp_.expand(step));
        if (step.contains("picks"))
            dropPicks();
        if (step.contains("expect"))
            check("after " + name, step.at("expect"));
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
}

json Stage::outcome() const
{
    const json report = catalogue_.report();

    json errors = report.at("errors");
    for (const std::string& error : callErrors_)
        errors.push_back(error);

    std::vector<std::string> messages = host_.messages();
    std::erase(messages, "\n");

    json boxes = json::array();
    for (const test::ShownBox& box : boxes_.shown())
        boxes.push_back({{"caption", box.caption}, {"text", box.text}});

    return temp_.abbreviate({
        {"drawing", host_.drawing()},
        {"host", host_.state()},
        {"commands", host_.commands()},
        {"messages", messages},
        {"warnings", warningsAmong(report.at("messages"))},
        {"errors", errors},
        {"boxes", boxes},
        {"reply", reply_},
        {"catalogue", report},
        {"files", temp_.files()},
        {"unusedPicks", unusedPicks_},
        {"log", logOutcome()},
        {"held", held_},
    });
}

void Stage::noteReply(const json& reply)
{
    reply_ = reply.value("result", json());
    if (reply.contains("error"))
        callErrors_.push_back(reply.at("error"));
}

void Stage::writeFiles(const json& files) const
{
    for (const auto& file : files.items())
        writeBytes(temp_.path() / pathOf(file.key()), scenario_.bytesOf(file.value()));
}

bool Stage::logs(const std::string& what) const
{
    const json wanted = scenario_.get("log", json::array());
    return std::find(wanted.begin(), wanted.end(), what) != wanted.end();
}

void Stage::queuePick(json answer)
{
    if (!answer.contains("meanwhile")) {
        host_.pick(answer);
        return;
    }
    const json steps = answer.at("meanwhile");
    answer.erase("meanwhile");
    host_.pick(answer.empty() ? "cancel" : answer, [this, steps] {
        ++openPicks_;
        const ScopeExit closed([this] { --openPicks_; });
        // This runs inside a call of the plug-in's, which no exception may cross.
        try {
            for (const json& step : steps)
                play(step);
        } catch (const std::exception& error) {
            failures_.emplace_back(error.what());
        }
    });
}

void Stage::dropPicks()
{
    unusedPicks_ += host_.state().at("PicksLeft").get<std::size_t>();
    host_.clearPicks();
}

void Stage::check(const std::string& when, const json& expected)
{
    const std::string prefix = when + ", ";
    for (const std::string& difference : differences(expected, outcome()))
        failures_.push_back(prefix + difference);
}

json Stage::logOutcome() const
{
    json log = json::object();
    if (logs("host"))
        log["host"] = host_.loggedCalls();
    if (logs("catalogue"))
        log["catalogue"] = catalogue_.calls().log();
    if (trace_)
        log["trace"] = trace_->texts();
    return log;
}

} // namespace ovarin::standin
