#include "standins/scenario/Steps.h"

#include "standins/scenario/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace ovarin::standin {
namespace {

using nlohmann::json;

/// A step as its verb sees it.
struct Step {
    Stage& stage;
    /// The value of the verb's own key.
    const json& value;
    const json& whole;

    Host& host() const { return stage.host(); }
    Catalogue& catalogue() const { return stage.catalogue(); }
    json arguments() const { return whole.value("arguments", json::array()); }
    void reply(const json& answer) const { stage.noteReply(answer); }
};

struct Verb {
    std::string name;
    void (*action)(const Step&);
    std::vector<std::string> furtherKeys = {};
};

void runCommand(const Step& step)
{
    const std::optional<int> key =
        step.value.is_string() ? step.catalogue().keyOfCommand(step.value) : step.value.get<int>();
    if (!key)
        throw std::invalid_argument("the menu has no command " + step.value.dump());
    step.stage.execute(*key);
}

void deliver(const Step& step)
{
    const Scenario& scenario = step.stage.scenario();
    const json pool = step.whole.value("pool", json::object());

    Delivery delivery;
    delivery.format = step.whole.value("format", delivery.format);
    delivery.content = scenario.bytesOf(step.value);
    delivery.fromSecondThread = step.whole.value("secondThread", false);
    for (const auto& file : pool.items())
        delivery.poolFiles[file.key()] = scenario.bytesOf(file.value());
    step.reply(step.catalogue().deliver(delivery));
}

void deliverCheckin(const Step& step)
{
    const std::optional<Delivery> part = step.catalogue().lastCheckin();
    step.reply(part ? step.catalogue().deliver(*part) : json{{"error", "nothing was checked in"}});
}

void failHost(const Step& step)
{
    if (step.value.is_string())
        step.host().failMember(step.value, step.whole.value("occurrence", 0U));
    else if (step.whole.value("andLater", false))
        step.host().failCallsFrom(step.value);
    else
        step.host().failCall(step.value);
}

void failCatalogue(const Step& step)
{
    CallGate& calls = step.catalogue().calls();
    if (step.value.is_string())
        calls.failNamed(step.value);
    else if (step.whole.value("andLater", false))
        calls.failFromCall(step.value);
    else
        calls.failCall(step.value);
}

void stopFailing(const Step& step)
{
    step.host().stopFailing();
    step.catalogue().calls().stopFailing();
}

const std::vector<Verb>& verbs()
{
    static const std::vector<Verb> table{
        {"start", [](const Step& s) { s.stage.start(); }},
        {"stop", [](const Step& s) { s.stage.stop(); }},
        {"files", [](const Step& s) { s.stage.writeFiles(s.value); }},

        {"command", runCommand},
        {"variable", [](const Step& s) { s.host().setVariable(s.value, s.whole.at("value")); }, {"value"}},
        {"endCommand", [](const Step& s) { s.host().endCommand(s.value); }},

        {"catalogue", [](const Step& s) { s.catalogue().configure(s.value); }},
        {"deliver", deliver, {"format", "pool", "secondThread"}},
        {"deliverCheckin", deliverCheckin},
        {"cancelDelivery", [](const Step& s) { s.reply(s.catalogue().cancelDelivery(s.value)); }},
        {"call", [](const Step& s) { s.reply(s.catalogue().callApplication(s.value, s.arguments())); }, {"arguments"}},
        {"read", [](const Step& s) { s.reply(s.catalogue().readApplication(s.value)); }},
        {"measure", [](const Step& s) { s.reply(s.catalogue().callMeasuring(s.value, s.arguments())); }, {"arguments"}},
        {"signal", [](const Step& s) { s.catalogue().emitSignal(s.value); }},
        {"messageBox", [](const Step& s) { s.catalogue().showMessageBox(s.value); }},

        {"failHost", failHost, {"occurrence", "andLater"}},
        {"failCatalogue", failCatalogue, {"andLater"}},
        {"stopFailing", stopFailing},
    };
    return table;
}

} // namespace

void perform(Stage& stage, const json& step)
{
    std::vector<std::string> keys{"picks", "expect"};
    const auto verb =
        std::find_if(verbs().begin(), verbs().end(), [&](const Verb& each) { return step.contains(each.name); });
    if (verb == verbs().end()) {
        requireKnownKeys(step, keys);
        return;
    }
    keys.push_back(verb->name);
    keys.insert(keys.end(), verb->furtherKeys.begin(), verb->furtherKeys.end());
    requireKnownKeys(step, keys);
    verb->action({stage, step.at(verb->name), step});
}

} // namespace ovarin::standin
