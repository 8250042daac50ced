// Makes four cases of every file in scenarios/: the host's or the catalogue's calls fail, one alone or all from one on.

#include "tests/robustness/FaultSweep.h"
#include "libs/platform/Library.h"
#include "libs/platform/Text.h"
#include "standins/runtime/RuntimeAccess.h"
#include "tests/robustness/Paths.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>

namespace ovarin {
namespace {

namespace fs = std::filesystem;
using namespace test;

struct FaultKind {
    const char* name;
    Peer peer;
    bool lasts;
};

constexpr FaultKind kFaultKinds[] = {
    {"host_fails_once", Peer::host, false},
    {"host_keeps_failing", Peer::host, true},
    {"catalogue_fails_once", Peer::catalogue, false},
    {"catalogue_keeps_failing", Peer::catalogue, true},
};

class SweepCase : public testing::Test {
public:
    SweepCase(fs::path file, const FaultKind& kind) : file_(std::move(file)), kind_(kind) {}

    void TestBody() override
    {
        const fs::path library = libraryOf("ovarin2008");
        const FaultSweep sweep(standin::Scenario::load(file_), library);
        const std::vector<std::string>& calls = sweep.callsTo(kind_.peer);
        const std::int64_t nodesBefore = liveTreeNodes();
        const standin::LiveCounts countsBefore = standin::runtimeControl().liveCounts();

        // Loading takes longer than all the rest. Besides, what one run leaves in the library, the next one meets.
        platform::Library keptLoaded(platform::fromPath(library));
        for (std::size_t call = 1; call <= calls.size(); ++call) {
            // After a crash or a hang, the last number is that of the call to blame.
            std::cout << call << ' ' << std::flush;
            for (const std::string& finding : sweep.playWith({kind_.peer, kind_.lasts, call}))
                ADD_FAILURE_AT(standin::nameOf(file_).c_str(), 1) << calls[call - 1] << ": " << finding;
        }
        std::cout << "\nFault points tried: " << calls.size() << "\n";

        keptLoaded = {};
        EXPECT_EQ(standin::runtimeControl().liveCounts(), countsBefore);
        EXPECT_EQ(liveTreeNodes(), nodesBefore);
    }

private:
    fs::path file_;
    FaultKind kind_;
};

bool registerCases()
{
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(scenarioFolder()), {})) {
        if (file.extension() != ".json")
            continue;
        for (const FaultKind& kind : kFaultKinds) {
            testing::RegisterTest(standin::nameOf(file.stem()).c_str(), kind.name, nullptr, nullptr,
                                  standin::nameOf(file).c_str(), 1, [file, kind] { return new SweepCase(file, kind); });
        }
    }
    return true;
}

[[maybe_unused]] const bool registered = registerCases();

} // namespace
} // namespace ovarin
