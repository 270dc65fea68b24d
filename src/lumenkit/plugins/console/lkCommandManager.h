#pragma once

#include <map>

#include "lumenkit/plugins/console/lkCommand.h"

namespace lumenkit {

/// The commands by name, each entered as a link, so that a released one counts as absent.
class lkCommandsLookup final : public lkCreation {
public:
    lkCommand* find(std::string_view name) const;
    void enter(std::string_view name, lkCommand& command) { _entries[std::string(name)] = Link<lkCommand>(command); }
    /// The live ones, sorted by name.
    std::vector<lkCommand*> commands() const;

private:
    void onRelease() override { _entries.clear(); }

    std::map<std::string, Link<lkCommand>, std::less<>> _entries;
};

/// The console's commands. Registering answers the new command, or the one that has the name already, or an empty
/// link when there is no console.
class lkCommandManager final : public lkCreation, public ISingleton {
public:
    /// Null without the console plug-in.
    static lkCommandManager* instance();

    /// A registrant that does not live as long as the app must release the command when it goes.
    static Link<lkCommand> registerFunction(std::string_view name, const CommandFunction& function);
    /// The command goes with the action.
    static Link<lkCommand> registerAction(lkAction& action, std::string_view name);
    /// A target owns the command, and is the script's first argument.
    template <std::derived_from<ICommandScript> Script>
    static Link<lkCommand> registerScript(std::string_view name, lkCreation* target = nullptr,
                                          const List& arguments = {}) {
        return addScript(
            name, [](lkObject& runner) -> ICommandScript& { return runner.call<Script>(); }, target, arguments);
    }

    /// The reply to a typed line; none when there is no console.
    static std::optional<std::string> performCommand(std::string_view line);

    bool hasCommand(std::string_view name) const { return find(name) != nullptr; }
    lkCommand* find(std::string_view name) const { return _commands ? _commands->find(name) : nullptr; }
    /// Sorted by name.
    std::vector<lkCommand*> commands() const { return _commands ? _commands->commands() : std::vector<lkCommand*>{}; }
    /// Logs the names that start with the prefix, and answers the prefix.
    std::string tabComplete(std::string_view prefix) const;

private:
    void onCreate() override;

    static Link<lkCommand> addScript(std::string_view name, lkScriptCommand::ScriptSource script, lkCreation* target,
                                     List arguments);
    template <class Command>
    static Link<lkCommand> add(std::string_view name, lkCreator* owner, auto&&... setupArguments);

    Link<lkCommandsLookup> _commands;
};

} // namespace lumenkit
