/*
 * Turns typed characters into inputs, and inputs into commands or changes of system variables.
 * `type` gathers characters and hands each finished input to `enter`, which starts a command,
 * opens one that waits for input, or feeds the one already open. `run` then reports the command's
 * end to the sinks or leaves it open. `pick` takes its answers from a queue, and learns from the
 * count of escapes whether typing has cancelled it.
 */
#include "standins/host/core/CommandLine.h"

#include "standins/host/core/World.h"

#include <algorithm>

namespace ovarin::standin::cad {
namespace {

constexpr char kEscape = 27;

/// An empty input keeps the value. False when the input is not of the variable's kind.
bool enterVariable(Object& document, const std::string& name, const std::string& input)
{
    if (input.empty()) {
        return true;
    }
    const Json& current = document.properties.at("Variables").at(name);
    // Parsing without exceptions turns malformed text into a value that is no integer. For a
    // whole-number variable "12" is stored, while "1.5" and "on" return false, and `run` keeps the
    // variable open.
    const Json value = current.is_string() ? Json(input) : Json::parse(input, nullptr, false);
    if (!current.is_string() && !value.is_number_integer()) {
        return false;
    }
    setVariable(document, name, value);
    return true;
}

} // namespace

void CommandLine::type(Object& document, const std::string& text)
{
    typed.push_back(text);
    for (const char key : text) {
        if (key == kEscape) {
            ++escapes_;
            input_.clear();
            inQuotes_ = false;
            openCommand_.clear();
        } else if (key == '"') {
            // The quotes are not kept: "a b" in quotes is entered as a b.
            inQuotes_ = !inQuotes_;
        } else if (key == '\n' || key == '\r' || (key == ' ' && !inQuotes_)) {
            // A line end closes an input even inside quotes. `input_` is emptied before `enter`
            // runs, so a command that types starts with an empty buffer.
            inQuotes_ = false;
            enter(document, std::exchange(input_, {}));
        } else {
            input_ += key;
        }
    }
}

void CommandLine::enter(Object& document, const std::string& input)
{
    if (!openCommand_.empty()) {
        // The name is taken out first, so nothing is open while the command runs.
        run(document, std::exchange(openCommand_, {}), input);
        return;
    }
    // A leading underscore asks for the command's English name.
    const std::string name = inCapitals(input.substr(input.starts_with('_') ? 1 : 0));
    const auto command = commands_.find(name);
    if (command != commands_.end() && !command->second.takesInput) {
        run(document, name, {});
    } else if (command != commands_.end() || document.properties.at("Variables").contains(name)) {
        openCommand_ = name;
    } else if (!input.empty()) {
        unknownCommands.push_back(input);
    }
}

void CommandLine::run(Object& document, const std::string& name, const std::string& input)
{
    const auto command = commands_.find(name);
    if (command != commands_.end() ? command->second.run(document, input) : enterVariable(document, name, input)) {
        document.world.events.commandEnded(name);
    } else {
        openCommand_ = name;
    }
}

std::optional<Json> CommandLine::pick(const char* kind, const std::string& prompt)
{
    prompts.push_back(prompt);
    if (picks.empty()) {
        return std::nullopt;
    }
    const Pick next = std::move(picks.front());
    picks.pop_front();
    // A count shows an escape typed during `whileOpen`. The pick has left the queue by then, so a
    // nested `pick` takes the next one.
    const std::size_t escapesBefore = escapes_;
    if (next.whileOpen) {
        next.whileOpen();
    }
    if (next.answer == "cancel" || escapes_ != escapesBefore) {
        return std::nullopt;
    }
    if (!next.answer.contains(kind)) {
        refuse(std::string("Asked for ") + kind + ", but the answer is " + next.answer.dump(), E_UNEXPECTED);
    }
    return std::make_optional<Json>(next.answer.at(kind));
}

Variant variableOf(const Object& document, const std::string& name)
{
    const Json& variables = document.properties.at("Variables");
    const auto found = variables.find(inCapitals(name));
    if (found == variables.end()) {
        refuse("Unknown system variable " + name);
    }
    return found->is_number_integer() ? Variant(found->get<std::int16_t>()) : toVariant(*found);
}

void setVariable(Object& document, const std::string& name, const Json& value)
{
    document.properties.at("Variables")[inCapitals(name)] = value;
    // Sent after the store and read back, so a sink gets the value as `variableOf` gives it.
    document.world.events.variableChanged(name, variableOf(document, name));
}

} // namespace ovarin::standin::cad
