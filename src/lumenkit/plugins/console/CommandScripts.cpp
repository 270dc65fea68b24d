/*
 * Produces the replies of the two help commands: the manual of one named command, and the list of
 * live commands. Both fetch their argument through onlyArgument, whose exception on any other
 * count makes lkScriptCommand::perform turn to fail.
 */
#include "lumenkit/plugins/console/CommandScripts.h"

#include <fmt/format.h>

#include "lumenkit/plugins/console/lkCommandManager.h"

namespace lumenkit {

namespace {

constexpr std::string_view listHint = "Type 'list' to see a list of commands.";

std::string notRegistered(const Value& name) { return fmt::format("No registered command: '{}'.", name.text()); }

} // namespace

std::string lkCommandScriptMan::onRun(const List& arguments) {
    const Value& name = onlyArgument(arguments);
    lkCommand* command = lkCommandManager::instance()->find(name.text());
    // An unknown name is an ordinary reply here, not a failure.
    if (!command) return fmt::format("{} {}", notRegistered(name), listHint);
    if (auto* script = dynamic_cast<lkScriptCommand*>(command))
        return fmt::format("{}\nExpects Params: {}", script->man(), script->params().value_or("null"));
    return command->man();
}

// The dereference relies on this class's params() returning a value.
std::string lkCommandScriptMan::fail(const List& arguments) {
    return fmt::format("{} {} \nExpected Params: \"{}\"",
                       arguments.empty() ? "What do you want to 'man'?" : notRegistered(arguments.front()), listHint,
                       *params());
}

std::string lkCommandScriptList::onRun(const List& arguments) {
    const Link<lkCommandManager> registry = referent<lkCommandManager>(onlyArgument(arguments));
    std::string reply = "Available Commands:\n-------------------";
    for (const lkCommand* command : registry->commands())
        reply += fmt::format("\n{} - [object {}]", command->command(), command->className());
    return reply;
}

// The registry comes first as the command's target, so typing "list all" lands here and still
// lists, with the extra word dropped.
std::string lkCommandScriptList::fail(const List& arguments) {
    return arguments.empty() ? "How could you fail?" : onRun({arguments.front()});
}

} // namespace lumenkit
