// Makes a test case <topic>.<name> of every file <topic>/<name>.json in this folder.

#include "standins/catalogue/Files.h"
#include "standins/scenario/Stage.h"

#include <gtest/gtest.h>

#include <set>

namespace ovarin {
namespace {

namespace fs = std::filesystem;
using namespace standin;

class ScenarioFile : public testing::Test {
public:
    explicit ScenarioFile(fs::path file) : file_(std::move(file)) {}

    void TestBody() override
    {
        const Scenario scenario = Scenario::load(file_);
        const auto deliverable = scenario.get("deliverable", "ovarin2008").get<std::string>();
        const std::string library = deliverable + "_" + std::to_string(8 * sizeof(void*)) + ".dll";

        Stage stage(scenario, libraryDoor(pathOf(OVARIN_BIN_FOLDER) / library));
        stage.run();
        for (const std::string& failure : stage.failures())
            ADD_FAILURE_AT(nameOf(file_).c_str(), 1) << failure;
    }

private:
    fs::path file_;
};

// A directory iterator's order is unspecified; the set gives the tests the same order on every
// run.
std::set<fs::path> sortedEntries(const fs::path& folder)
{
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

bool registerScenarios()
{
    for (const fs::path& topic : sortedEntries(pathOf(OVARIN_SCENARIO_FOLDER))) {
        if (!fs::is_directory(topic))
            continue;
        for (const fs::path& file : sortedEntries(topic)) {
            if (file.extension() != ".json")
                continue;
            // The factory runs long after this loop, so it holds its own copy of the path.
            testing::RegisterTest(nameOf(topic.filename()).c_str(), nameOf(file.stem()).c_str(), nullptr, nullptr,
                                  nameOf(file).c_str(), 1, [file] { return new ScenarioFile(file); });
        }
    }
    return true;
}

// Runs during static initialisation, because GoogleTest needs its tests registered before
// RUN_ALL_TESTS.
[[maybe_unused]] const bool registered = registerScenarios();

} // namespace
} // namespace ovarin
