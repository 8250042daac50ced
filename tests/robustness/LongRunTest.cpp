// A host runs for weeks. Whatever the plug-in does often must leave the process as it found it.

#include "standins/scenario/Stage.h"
#include "tests/robustness/Paths.h"
#include "tests/robustness/ProcessUsage.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

#include <iostream>

namespace ovarin {
namespace {

using nlohmann::json;
using namespace standin;
using namespace test;

/// Until then, what is made on first use may still be made.
constexpr int kWarmUpRounds = 3;

/// The stand-ins' queues and handle tables keep some room, now more and now less.
constexpr std::int64_t kSlackBytes = 4096;

#ifdef __SANITIZE_ADDRESS__
// This sanitizer adds to the C library's list of exit functions at every load, and never takes that back. No matter:
// what an unloaded library has not freed is unreachable, and so reported as a leak.
constexpr bool kLoadingKeepsBytes = true;
#else
constexpr bool kLoadingKeepsBytes = false;
#endif

struct Usage {
    explicit Usage(Stage& stage)
        : runtime(runtimeControl().liveCounts()),
          treeNodes(liveTreeNodes()),
          hostObjects(stage.host().liveObjects()),
          catalogueObjects(stage.catalogue().liveObjects().size()),
          handles(openHandles()),
          threadSlots(freeThreadSlots()),
          bytes(allocatedBytes())
    {}

    LiveCounts runtime;
    std::int64_t treeNodes;
    std::size_t hostObjects;
    std::size_t catalogueObjects;
    std::int64_t handles;
    std::int64_t threadSlots;
    std::int64_t bytes;
};

/// Returns by how many bytes the heap has grown.
template <class Round>
std::int64_t expectLevelHandles(Stage& stage, int rounds, const Round& round)
{
    const auto usageAfter = [&](int count) {
        for (int i = 0; i < count && !testing::Test::HasFailure(); ++i) {
            round();
            // What the stand-ins keep is not the plug-in's.
            stage.host().discardDrawing();
            stage.catalogue().clearReport();
        }
        return Usage(stage);
    };
    usageAfter(0); // Measuring has its first uses too.
    const Usage before = usageAfter(kWarmUpRounds);
    const Usage after = usageAfter(rounds);

    EXPECT_EQ(after.runtime, before.runtime);
    EXPECT_EQ(after.treeNodes, before.treeNodes);
    EXPECT_EQ(after.hostObjects, before.hostObjects);
    EXPECT_EQ(after.catalogueObjects, before.catalogueObjects);
    EXPECT_EQ(after.handles, before.handles);
    EXPECT_EQ(after.threadSlots, before.threadSlots);
    std::cout << "Bytes " << before.bytes << " -> " << after.bytes << ", handles " << before.handles << " -> "
              << after.handles << "\n";
    return after.bytes - before.bytes;
}

/// Imports a figure, a drawing, a native and a STEP part into a new drawing.
void importFourParts(Stage& stage)
{
    const json picks = R"([{"point": [10, 20, 0]}, {"angle": 0.5}])"_json;
    stage.play({{"deliver", "@parts/plate.tr2"}, {"picks", picks}});
    stage.play({{"deliver", "@parts/pin.tr2"}, {"picks", picks}, {"secondThread", true}});
    stage.play({{"deliver", "@parts/valve.tr2"}, {"picks", picks}, {"format", "NATIVE"}});
    stage.play({{"deliver", "@parts/gear.stp"}, {"picks", picks}, {"format", "STEP"}});
    EXPECT_EQ(stage.catalogue().report().at("messages"), json::array());
    EXPECT_EQ(stage.host().drawing().at("ModelSpace").size(), 4U);
}

Scenario setting()
{
    return {R"({
        "catalogue": {"creationOptions": {"FileName": "Part"}, "attributes": {"DEFAULTATTR": [["MATERIAL", "Steel"]]}},
        "files": {"valve.dwg": "@parts/valve.dwg"}
    })"_json,
            scenarioFolder()};
}

TEST(LongRun, AThousandImportsLeaveTheProcessLevel)
{
    Stage stage(setting(), libraryDoor(libraryOf("ovarin2008")));
    stage.start();
    EXPECT_LT(expectLevelHandles(stage, 1000 / 4, [&] { importFourParts(stage); }), kSlackBytes);
}

class EachDoor : public testing::TestWithParam<std::string> {};

TEST_P(EachDoor, AHundredLoadsLeaveTheProcessLevel)
{
    Stage stage(setting(), libraryDoor(libraryOf(GetParam())));
    const std::int64_t growth = expectLevelHandles(stage, 100, [&] {
        stage.start();
        importFourParts(stage);
        stage.stop();
    });
    EXPECT_TRUE(kLoadingKeepsBytes || growth < kSlackBytes) << growth;
}

const std::string kOneDeliverableForEachDoor[] = {
    "ovarinlib2010",
#ifdef _WIN32
    "ovarin2008",
#endif
};

INSTANTIATE_TEST_SUITE_P(LongRun, EachDoor, testing::ValuesIn(kOneDeliverableForEachDoor),
                         [](const auto& each) { return each.param; });

} // namespace
} // namespace ovarin
