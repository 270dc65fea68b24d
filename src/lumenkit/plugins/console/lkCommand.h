#pragma once

#include "lumenkit/core/lkAction.h"
#include "lumenkit/plugins/console/CommandLine.h"

namespace lumenkit {

/// Something that the console can run.
class ICommand {
public:
    virtual ~ICommand() = default;
    /// Answers the reply.
    virtual std::string perform(const Words& words) = 0;
    virtual std::string man() = 0;
};

/// What the three kinds of command share.
class lkCommand : public lkObject, public ICommand {
public:
    /// Names the next word, and says how to read it. Words beyond those are "p0", "p1" ... by their place.
    lkCommand& addParameter(std::string_view name, ParameterType type);
    lkCommand& addMan(std::string_view line);

    std::string man() override;

    const std::string& command() const { return _command; }
    void setCommand(std::string_view command) { _command = command; }

protected:
    /// The command's name under "command", and the words.
    Record recordOf(const Words& words) const;

private:
    std::string _command;
    std::vector<std::string> _params;
    std::vector<ParameterType> _paramTypes;
    std::vector<std::string> _man;
};

using CommandFunction = std::function<std::string(const Record& parameters)>;

class lkFunctionCommand final : public lkCommand {
public:
    void setup(CommandFunction function) { _function = std::move(function); }
    std::string perform(const Words& words) override { return _function(recordOf(words)); }

private:
    CommandFunction _function;
};

/// Performs an action past the permission rules, with the parameters as its `info`.
class lkActionCommand final : public lkCommand {
public:
    void setup(lkAction& action) { _action = action.system(); }
    std::string perform(const Words& words) override;
    std::string man() override;

private:
    void onPreRelease() override;

    Link<lkAction> _action;
};

/// The script of a script command. Its arguments are the command's fixed ones, then the words.
class ICommandScript : public IScript {
public:
    /// Answers the reply; throws to have `fail` answer instead.
    virtual std::string onRun(const List& arguments) = 0;
    virtual std::string fail(const List& arguments) = 0;
    /// The words expected, such as "command:String".
    virtual std::optional<std::string> params() const { return {}; }
    /// A text, or a list of lines.
    virtual Value man() const = 0;

protected:
    /// Throws unless there is exactly one.
    static const Value& onlyArgument(const List& arguments);
};

class lkScriptCommand final : public lkCommand {
public:
    using ScriptSource = ICommandScript& (*)(lkObject& runner);

    /// With a target, it is the first of the fixed arguments.
    void setup(ScriptSource script, lkCreation* target, List fixedArguments);
    std::string perform(const Words& words) override;
    std::string man() override;
    const std::optional<std::string>& params() const { return _desiredArgsString; }

private:
    ScriptSource _script = nullptr;
    Link<lkCreation> _target;
    List _args;
    std::optional<std::string> _desiredArgsString;
};

} // namespace lumenkit
