#pragma once

#include "standins/scenario/Scenario.h"

namespace ovarin::standin {
class Stage;
}

namespace ovarin::test {

enum class Peer { host, catalogue };

struct Fault {
    Peer peer = Peer::host;
    /// Whether all later calls fail as well, to the end of the scenario's steps.
    bool lasts = false;
    /// Counted from 1, from the scenario's first step.
    std::size_t call = 1;
};

/// Plays a scenario under one fault after another, and checks what must hold whatever fails. docs/robustness.md lists
/// that, and the keys that such a scenario adds to the usual ones.
class FaultSweep {
public:
    /// Plays the scenario without a fault. Throws when that does not give what the scenario expects.
    FaultSweep(standin::Scenario scenario, std::filesystem::path library);

    /// The calls that the steps make when nothing fails.
    const std::vector<std::string>& callsTo(Peer peer) const
    {
        return peer == Peer::host ? hostCalls_ : catalogueCalls_;
    }

    /// What did not hold, one line each.
    std::vector<std::string> playWith(const Fault& fault) const;

private:
    using Findings = std::vector<std::string>;

    void prepare(standin::Stage& stage) const;
    void playWithoutFaults();
    void checkBelongings(standin::Stage& stage, const Fault& fault, Findings& findings) const;
    void checkFiles(const standin::Stage& stage, Findings& findings) const;
    bool importsAgain(standin::Stage& stage) const;

    standin::Scenario scenario_;
    std::filesystem::path libraryFile_;

    nlohmann::json steps_;
    nlohmann::json preparation_;
    nlohmann::json replaced_;
    nlohmann::json restoredByHost_;
    bool startsItself_ = false;
    bool stopsItself_ = false;
    nlohmann::json nextDelivery_;

    // What the run without faults has shown.
    std::vector<std::string> hostCalls_;
    std::vector<std::string> catalogueCalls_;
    nlohmann::json before_;
    nlohmann::json intended_;
    nlohmann::json filesBefore_;
    nlohmann::json filesAfter_;
};

} // namespace ovarin::test
