#pragma once

#include "standins/catalogue/Catalogue.h"
#include "standins/host/Host.h"
#include "standins/runtime/RuntimeAccess.h"
#include "standins/scenario/Door.h"
#include "standins/scenario/Scenario.h"
#include "standins/scenario/TempFolder.h"
#include "tests/support/MessageBoxRecorder.h"

#include <optional>

namespace ovarin::standin {

/// A host and a catalogue, set up as a scenario says, with a plug-in between them. Only one may live at a time.
///
///     Stage stage(Scenario::load(file), libraryDoor(library));
///     stage.start();
///     stage.host().failCall(3);
///     stage.play({{"command", "Replace"}});
///     stage.stop();
///     const nlohmann::json outcome = stage.outcome();
///
/// A mistake in the scenario throws. What the plug-in does wrong shows in the outcome.
class Stage {
public:
    Stage(Scenario scenario, std::unique_ptr<Door> door);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Plays the whole scenario, from start-up to shut-down, and checks its final expectation.
    void run();

    /// Both do nothing when the plug-in is in that state already. `stop` also unloads it; while a pick is open, that
    /// is left to the next `stop`.
    void start();
    void stop();
    void play(const nlohmann::json& step);

    nlohmann::json outcome() const;
    /// The outcome's "held" alone.
    const nlohmann::json& held() const { return held_; }
    /// Where the outcome has departed from the expectations so far, one line each.
    const std::vector<std::string>& failures() const { return failures_; }

    Host& host() { return host_; }
    Catalogue& catalogue() { return catalogue_; }
    const Scenario& scenario() const { return scenario_; }
    const TempFolder& tempFolder() const { return temp_; }

    // For the steps.

    void execute(std::int32_t key) { door_->execute(key); }
    /// Keeps what the catalogue's call into the plug-in gave: {"result": ...} or {"error": ...}.
    void noteReply(const nlohmann::json& reply);
    /// Writes {name: content} into the temporary folder.
    void writeFiles(const nlohmann::json& files) const;

private:
    bool logs(const std::string& what) const;
    void queuePick(nlohmann::json answer);
    void dropPicks();
    void check(const std::string& when, const nlohmann::json& expected);
    nlohmann::json logOutcome() const;

    Scenario scenario_;
    TempFolder temp_;
    test::MessageBoxRecorder boxes_;
    std::optional<LogCapture> trace_;
    Host host_;
    Catalogue catalogue_;
    std::unique_ptr<Door> door_;

    bool running_ = false;
    int openPicks_ = 0;
    std::size_t runtimeBeforeStart_ = 0;
    std::size_t stepsPlayed_ = 0;
    std::size_t unusedPicks_ = 0;
    nlohmann::json reply_;
    nlohmann::json held_;
    std::vector<std::string> callErrors_;
    std::vector<std::string> failures_;
};

} // namespace ovarin::standin
