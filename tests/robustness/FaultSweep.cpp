#include "tests/robustness/FaultSweep.h"

#include "standins/scenario/Expectation.h"
#include "standins/scenario/Stage.h"
#include "tests/robustness/Belongings.h"
#include "tests/robustness/ProcessUsage.h"

#include <algorithm>

namespace ovarin::test {
namespace {

using nlohmann::json;
using namespace standin;

/// Where the import that follows the faults puts its part. No scenario has this number in its drawing.
constexpr double kNextPartX = 7654.25;

/// Checked after every run, so that a write out of bounds is blamed on the run that made it, not on a later one.
constexpr const char* kCorruptHeap = "the heap is corrupt";

/// Takes a key out of the scenario, whose stage would not know it.
json takeList(Scenario& scenario, const std::string& key)
{
    json list = scenario.get(key, json::array());
    scenario.script.erase(key);
    return list;
}

bool hasStep(const json& steps, const char* verb)
{
    return std::any_of(steps.begin(), steps.end(), [&](const json& step) { return step.contains(verb); });
}

/// The last part that the steps deliver, or else a line; to be placed at `kNextPartX`.
json nextDeliveryAfter(const json& steps)
{
    json delivery = {{"deliver", "(FIGURE (FIGURITEMS (LINE (POINT 0 0) (POINT 1 0))))"}};
    for (const json& step : steps) {
        if (step.contains("deliver"))
            delivery = step;
    }
    delivery["picks"] = {{{"point", {kNextPartX, 0, 0}}}, {{"angle", 0}}};
    return delivery;
}

int occurrences(const json& value, double number)
{
    if (!value.is_structured())
        return value.is_number() && value.get<double>() == number ? 1 : 0;
    int count = 0;
    for (const json& part : value)
        count += occurrences(part, number);
    return count;
}

void playAll(Stage& stage, const json& steps)
{
    for (const json& step : steps)
        stage.play(step);
}

void requireNone(const std::vector<std::string>& departures)
{
    if (!departures.empty())
        throw std::runtime_error("without any fault: " + printed(departures, 1));
}

/// For a stage whose plug-in was stopped while all calls succeeded.
void checkNothingHeld(const Stage& stage, std::vector<std::string>& findings)
{
    if (stage.held().at("host") != 0 || !stage.held().at("catalogue").empty())
        findings.push_back("objects are held after shut-down: " + printed(stage.held()));
}

} // namespace

FaultSweep::FaultSweep(Scenario scenario, std::filesystem::path library)
    : scenario_(std::move(scenario)),
      libraryFile_(std::move(library)),
      steps_(scenario_.get("steps")),
      preparation_(takeList(scenario_, "preparation")),
      replaced_(takeList(scenario_, "replaced")),
      restoredByHost_(takeList(scenario_, "restoredByHost")),
      startsItself_(hasStep(steps_, "start")),
      stopsItself_(hasStep(steps_, "stop")),
      nextDelivery_(nextDeliveryAfter(steps_))
{
    playWithoutFaults();
}

void FaultSweep::prepare(Stage& stage) const
{
    if (!startsItself_)
        stage.start();
    playAll(stage, preparation_);
}

void FaultSweep::playWithoutFaults()
{
    Stage stage(scenario_, libraryDoor(libraryFile_));
    // The plug-in's own menu and toolbar are not the user's; the parts that the preparation imports are.
    before_ = belongingsIn(stage.host());
    filesBefore_ = stage.tempFolder().files();
    prepare(stage);
    if (!preparation_.empty())
        before_ = belongingsIn(stage.host());

    stage.host().startLog();
    stage.catalogue().calls().setLogging(true);
    playAll(stage, steps_);
    hostCalls_ = stage.host().loggedCalls();
    catalogueCalls_ = stage.catalogue().calls().log();

    intended_ = belongingsIn(stage.host());
    filesAfter_ = stage.tempFolder().files();
    json expected = scenario_.get("expect");
    expected.update({{"warnings", json::array()}, {"errors", json::array()}, {"unusedPicks", 0}});
    requireNone(differences(expected, stage.outcome()));
    if (const json givenUp = changesOf(before_, intended_, intended_).givenUp; givenUp != replaced_)
        requireNone({"the steps take away or change " + printed(givenUp)});
    if (!heapsAreIntact())
        requireNone({kCorruptHeap});
}

std::vector<std::string> FaultSweep::playWith(const Fault& fault) const
{
    Stage stage(scenario_, libraryDoor(libraryFile_));
    prepare(stage);
    stage.play({{fault.peer == Peer::host ? "failHost" : "failCatalogue", fault.call}, {"andLater", fault.lasts}});
    playAll(stage, steps_);
    stage.play({{"stopFailing", true}});

    Findings findings;
    if (stage.host().faultsFired() + stage.catalogue().calls().faultsFired() == 0)
        findings.emplace_back("the call was never made");
    checkBelongings(stage, fault, findings);
    checkFiles(stage, findings);

    if (startsItself_ && !stopsItself_) {
        // The plug-in may have come up in part, or not at all. It need not import then, but must bear the attempt.
        importsAgain(stage);
        stage.stop();
        checkNothingHeld(stage, findings);
    }
    stage.start();
    if (!importsAgain(stage))
        findings.emplace_back("the next import does not work");
    stage.stop();
    checkNothingHeld(stage, findings);
    if (!heapsAreIntact())
        findings.emplace_back(kCorruptHeap);
    return findings;
}

void FaultSweep::checkBelongings(Stage& stage, const Fault& fault, Findings& findings) const
{
    json now = belongingsIn(stage.host());
    if (fault.peer == Peer::host && fault.lasts) {
        // A host that refuses everything from some call on also refuses to take back what was changed for a moment.
        for (const json& path : restoredByHost_) {
            const json::json_pointer place(path.get<std::string>());
            now.at(place) = before_.at(place);
        }
    }

    const Changes changes = changesOf(before_, intended_, now);
    for (const std::string& path : changes.lost)
        findings.push_back("the user has lost " + path);
    if (changes.givenUp.empty())
        return;
    for (const std::string& lack : differences(scenario_.get("expect").at("drawing"), stage.host().drawing()))
        findings.push_back(changes.givenUp.front() + " is gone, but its successor is not complete: " + lack);
}

void FaultSweep::checkFiles(const Stage& stage, Findings& findings) const
{
    const json now = stage.tempFolder().files();
    for (const auto& file : filesBefore_.items()) {
        if (now.value(file.key(), json()) != file.value())
            findings.push_back("the file " + file.key() + " was changed or deleted");
    }
    for (const auto& file : now.items()) {
        if (!filesAfter_.contains(file.key()))
            findings.push_back("the file " + file.key() + " was left behind");
    }
}

/// Whether a part arrives, without a complaint, and costs nothing that was in the drawing.
bool FaultSweep::importsAgain(Stage& stage) const
{
    // An import may raise a row's quantity, and sets the attributes of its component's definition anew.
    json before = stage.host().drawing();
    before.erase("BOM");
    if (before.contains("Structure"))
        before["Structure"].erase("Definitions");

    stage.catalogue().clearReport();
    stage.play({{"command", "GaldrixMgr2d"}});
    stage.play(nextDelivery_);

    const json report = stage.catalogue().report();
    const json now = stage.host().drawing();
    return occurrences(now, kNextPartX) > occurrences(before, kNextPartX) && report.at("messages").empty() &&
           report.at("errors").empty() && extends(now, before);
}

} // namespace ovarin::test
