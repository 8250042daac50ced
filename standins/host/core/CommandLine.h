#pragma once

#include "standins/host/core/Object.h"

#include <deque>

namespace ovarin::standin::cad {

/// What is typed, shown and picked at the host's command line.
class CommandLine {
public:
    struct Command {
        /// Returns false to ask for the input once more.
        std::function<bool(Object& document, const std::string& input)> run;
        bool takesInput = false;
    };

    struct Pick {
        Json answer;
        std::function<void()> whileOpen;
    };

    /// `name` is in capitals. The name of a system variable is a command already.
    void addCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

    /// A blank or line feed outside double quotes ends an input; an escape cancels the open command and pick.
    void type(Object& document, const std::string& text);

    /// The command that waits for its input; empty when none does.
    const std::string& openPrompt() const { return openCommand_; }

    /// What the next answer gives under `kind`; nothing when the pick is cancelled. Refuses an answer of another kind.
    std::optional<Json> pick(const char* kind, const std::string& prompt);

    std::deque<Pick> picks;
    std::vector<std::string> typed;
    std::vector<std::string> messages;
    std::vector<std::string> prompts;
    std::vector<std::string> unknownCommands;

private:
    void enter(Object& document, const std::string& input);
    void run(Object& document, const std::string& name, const std::string& input);

    std::map<std::string, Command> commands_;
    std::string input_;
    bool inQuotes_ = false;
    std::string openCommand_;
    std::size_t escapes_ = 0;
};

/// A system variable of the drawing. Whole numbers are 16 bits wide, as the host's are.
Variant variableOf(const Object& document, const std::string& name);

/// Changes a system variable and tells the sinks.
void setVariable(Object& document, const std::string& name, const Json& value);

} // namespace ovarin::standin::cad
