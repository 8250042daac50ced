// A scenario's stage, for the managed host: host/Stage.cs is the other side.
// A function that returns a text returns what went wrong, or null. The text is valid until the next call.

#include "libs/platform/Export.h"
#include "libs/platform/Text.h"
#include "standins/scenario/Stage.h"

#include <stdexcept>

using namespace ovarin;
using namespace ovarin::standin;

namespace {

/// The managed host starts and stops the plug-in itself, through the assembly.
class ManagedDoor final : public Door {
public:
    void start(IDispatch*) override {}
    void execute(std::int32_t) override { throw std::logic_error("commands come from the managed host"); }
    void stop() override {}
    void unload() override {}
};

std::optional<Stage> stage;

template <class Action>
const char16_t* failureOf(const Action& action) noexcept
{
    static std::u16string failure;
    try {
        action();
        return nullptr;
    } catch (const std::exception& error) {
        failure = platform::fromUtf8(error.what());
        return failure.c_str();
    }
}

nlohmann::json parsed(const char16_t* text)
{
    return nlohmann::json::parse(platform::toUtf8(text));
}

} // namespace

/// Sets the host and the catalogue up as the scenario says.
OVARIN_EXPORT const char16_t* stageOpen(const char16_t* scenario)
{
    return failureOf([&] {
        stage.emplace(Scenario{.script = parsed(scenario), .folder = {}}, std::make_unique<ManagedDoor>());
        stage->start();
    });
}

/// Plays one step. An expectation that is not met counts as going wrong.
OVARIN_EXPORT const char16_t* stagePlay(const char16_t* step)
{
    return failureOf([&] {
        const std::vector<std::string>& failures = stage.value().failures();
        const std::size_t earlier = failures.size();
        stage->play(parsed(step));

        std::string lines;
        for (std::size_t i = earlier; i < failures.size(); ++i)
            lines += failures[i] + "\n";
        if (!lines.empty())
            throw std::runtime_error(lines);
    });
}

/// With a reference for the caller.
OVARIN_EXPORT IDispatch* stageHostApplication()
{
    return stage ? stage->host().application().detach() : nullptr;
}

OVARIN_EXPORT void stageClose()
{
    stage.reset();
}
