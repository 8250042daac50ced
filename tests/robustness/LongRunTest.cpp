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

/// What the system has handed out.
struct Resources {
    std::int64_t bytes = 0;
    std::int64_t handles = 0;
    std::int64_t threadSlots = 0;
};

/// Queues and handle tables keep some room, and an ended thread's handle stays until the next thread comes.
constexpr Resources kSlack{.bytes = 4096, .handles = 4};

// What the toolchain keeps of every library that was loaded, however small.
#if defined(_WIN32)
// MinGW's thread library never frees its thread-local index, nor the record that it keeps for each thread that used it:
// it only sets the records aside for reuse.
constexpr Resources kKeptOfEachLoad{.bytes = 1024, .threadSlots = 1};
#elif defined(__SANITIZE_ADDRESS__)
// The sanitizer adds to the list of exit functions. What the library itself has not freed, it reports as a leak.
constexpr Resources kKeptOfEachLoad{.bytes = 4096};
#else
constexpr Resources kKeptOfEachLoad;
#endif

struct Usage {
    explicit Usage(Stage& stage)
        : runtime(runtimeControl().liveCounts()),
          treeNodes(liveTreeNodes()),
          hostObjects(stage.host().liveObjects()),
          catalogueObjects(stage.catalogue().liveObjects().size()),
          handles(openHandles()),
          freeSlots(freeThreadSlots()),
          bytes(allocatedBytes())
    {}

    LiveCounts runtime;
    std::int64_t treeNodes;
    std::size_t hostObjects;
    std::size_t catalogueObjects;
    std::int64_t handles;
    std::int64_t freeSlots;
    std::int64_t bytes;
};

template <class Round>
void expectLevel(Stage& stage, int rounds, const Resources& keptOfEachRound, const Round& round)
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
    EXPECT_LE(after.bytes - before.bytes, rounds * keptOfEachRound.bytes + kSlack.bytes);
    EXPECT_LE(after.handles - before.handles, rounds * keptOfEachRound.handles + kSlack.handles);
    EXPECT_LE(before.freeSlots - after.freeSlots, rounds * keptOfEachRound.threadSlots);
    std::cout << "Bytes " << before.bytes << " -> " << after.bytes << ", handles " << before.handles << " -> "
              << after.handles << ", free thread slots " << before.freeSlots << " -> " << after.freeSlots << "\n";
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
    expectLevel(stage, 1000 / 4, {}, [&] { importFourParts(stage); });
}

class EachDoor : public testing::TestWithParam<std::string> {};

TEST_P(EachDoor, AHundredLoadsLeaveTheProcessLevel)
{
    Stage stage(setting(), libraryDoor(libraryOf(GetParam())));
    expectLevel(stage, 100, kKeptOfEachLoad, [&] {
        stage.start();
        importFourParts(stage);
        stage.stop();
    });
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
