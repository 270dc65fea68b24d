/*
 * Keeps the console's commands by name and runs typed lines against them. The registering
 * functions all go through add, which creates a command under its owner and enters a link to it in
 * the lookup. performCommand splits a line, finds the command by the first word and passes on the
 * rest. The static functions reach the registry through instance(), and give an empty result when
 * it answers null.
 */
#include "lumenkit/plugins/console/lkCommandManager.h"

#include <fmt/format.h>

#include "host/runtime/Host.h"
#include "lumenkit/core/LiveSingleton.h"
#include "lumenkit/plugins/console/CommandScripts.h"
#include "lumenkit/plugins/console/lkConsolePlugin.h"

namespace lumenkit {

// Looks for a live registry before asking about the plug-in, and creates one under the plug-in if
// there is none yet.
lkCommandManager* lkCommandManager::instance() {
    if (auto* registry = liveSingleton<lkCommandManager>()) return registry;
    if (!lkApp::isPluginReady("lumenkit.plugins.console::lkConsolePlugin")) return nullptr;
    return &lk::singleton<lkConsolePlugin>().create<lkCommandManager>();
}

void lkCommandManager::onCreate() {
    // Has to come first: until the lookup exists, find answers null and add has nothing to enter a
    // command into.
    _commands = create<lkCommandsLookup>();
    registerScript<lkCommandScriptMan>("man");
    // Passing the registry as target makes it the script's first argument.
    registerScript<lkCommandScriptList>("list", this);
    registerFunction("help", [](const Record&) {
        return "Type 'man' for details on commands or 'list' to list all available commands.";
    })->addMan("just type help");
    registerFunction("quit", [](const Record&) {
        host::Host::current().quit();
        // Seen only where quit() returns.
        return "Unable to quit on this platform.";
    })->addMan("Exits application, if possible on this platform.");
}

/// Without an owner, the command belongs to the registry.
template <class Command>
Link<lkCommand> lkCommandManager::add(std::string_view name, lkCreator* owner, auto&&... setupArguments) {
    lkCommandManager* registry = instance();
    if (!registry) return {};
    // The first registration wins: the new function, action or script is dropped, and the caller
    // gets the command already there. A released command's name is free again, because find
    // answers null for its empty link and enter then overwrites it.
    if (lkCommand* existing = registry->find(name)) {
        registry->logWarning(fmt::format("Adding duplicate command '{}'.", name));
        return existing;
    }
    Command& command = (owner ? owner : registry)->create<Command>();
    command.setCommand(name);
    command.setup(setupArguments...);
    registry->_commands->enter(name, command);
    return command;
}

Link<lkCommand> lkCommandManager::registerFunction(std::string_view name, const CommandFunction& function) {
    return add<lkFunctionCommand>(name, nullptr, function);
}

// The action is passed twice, as the owner that the command goes with and as the argument to
// setup.
Link<lkCommand> lkCommandManager::registerAction(lkAction& action, std::string_view name) {
    return add<lkActionCommand>(name, &action, action);
}

Link<lkCommand> lkCommandManager::addScript(std::string_view name, lkScriptCommand::ScriptSource script,
                                            lkCreation* target, List arguments) {
    return add<lkScriptCommand>(name, target, script, target, arguments);
}

std::optional<std::string> lkCommandManager::performCommand(std::string_view line) {
    const lkCommandManager* registry = instance();
    if (!registry) return std::nullopt;
    const Words words = splitWords(line);
    const std::string name = words.empty() ? "" : words.front();
    lkCommand* command = registry->find(name);
    // An empty line is looked up as the name "".
    if (!command) return fmt::format("\tCommand \"{}\" Not Found!", name);
    try {
        // For "conheight 20" the command receives only "20".
        return command->perform({words.begin() + 1, words.end()});
    } catch (const std::exception& error) {
        return fmt::format("\tCommand \"{}\" failed: {}", name, error.what());
    }
}

lkCommand* lkCommandsLookup::find(std::string_view name) const {
    const auto found = _entries.find(name);
    // A released command leaves its entry behind with an empty link, which gives null here just
    // like an unknown name.
    return found != _entries.end() ? found->second.get() : nullptr;
}

std::vector<lkCommand*> lkCommandsLookup::commands() const {
    std::vector<lkCommand*> live;
    for (const auto& [name, command] : _entries)
        if (command) live.push_back(command.get());
    return live;
}

// Lists candidates without completing the word: "con" logs conalpha, concolor and so on in name
// order, then a ruler. An empty prefix matches every command.
std::string lkCommandManager::tabComplete(std::string_view prefix) const {
    for (const lkCommand* command : commands())
        if (command->command().starts_with(prefix)) lkLog::addLine(command->command());
    lkLog::addLine(std::string(46, '-'));
    return std::string(prefix);
}

} // namespace lumenkit
