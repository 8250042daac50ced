// run_scenario PLUGIN SCENARIO [OUT]: plays a scenario file against a built plug-in library.
// Ends with 0 when the scenario's expectations are met, 1 when they are not, and 2 when it cannot be played.

#include "standins/catalogue/Files.h"
#include "standins/scenario/Expectation.h"
#include "standins/scenario/Stage.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace ovarin::standin;

    const std::vector<std::filesystem::path> arguments(argv + 1, argv + argc);
    if (arguments.size() != 2 && arguments.size() != 3) {
        std::cerr << "usage: run_scenario PLUGIN SCENARIO [OUT]\n";
        return 2;
    }
    try {
        Stage stage(Scenario::load(arguments[1]), libraryDoor(arguments[0]));
        stage.run();

        const std::string outcome = printed(stage.outcome(), 2) + "\n";
        if (arguments.size() == 3)
            writeBytes(arguments[2], outcome);
        else
            std::cout << outcome;

        for (const std::string& failure : stage.failures())
            std::cerr << failure << '\n';
        return stage.failures().empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "run_scenario: " << error.what() << '\n';
        return 2;
    }
}
