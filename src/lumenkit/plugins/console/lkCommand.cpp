/*
 * Implements the command kinds on a base that holds the name, parameters and manual. Typed words
 * reach an action as a Record built by recordOf, but a script as a plain list behind its fixed
 * arguments. Every perform answers with text to print.
 */
#include "lumenkit/plugins/console/lkCommand.h"

#include <fmt/format.h>

namespace lumenkit {

namespace {

// A none value becomes an empty text, which an action's reply leaves out but a script's manual
// keeps as a blank line.
std::vector<std::string> textsOf(const List& values) {
    std::vector<std::string> texts;
    for (const Value& value : values) texts.push_back(value.isNone() ? "" : LogWord(value).text());
    return texts;
}

} // namespace

lkCommand& lkCommand::addParameter(std::string_view name, ParameterType type) {
    // The two lists grow together, since recordOf uses one index for both.
    _params.emplace_back(name);
    _paramTypes.push_back(type);
    return *this;
}

lkCommand& lkCommand::addMan(std::string_view line) {
    _man.emplace_back(line);
    return *this;
}

std::string lkCommand::man() { return fmt::format("{}", fmt::join(_man, "\n")); }

// Parameters without a word stay absent. With one integer parameter "height", the words "20 tall"
// give height = 20 and p1 = "tall".
Record lkCommand::recordOf(const Words& words) const {
    Record record{{"command", _command}};
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i < _params.size())
            record[_params[i]] = convertWord(words[i], _paramTypes[i]);
        else
            record[fmt::format("p{}", i)] = words[i];
    }
    return record;
}

std::string lkActionCommand::perform(const Words& words) {
    // Asked first: performing may release the action.
    const std::string id = _action->specificID();
    Record info = recordOf(words);
    info["action"] = id;
    const auto results = _action->perform(std::move(info));
    // An empty optional means the action did not run, unlike an empty list of results.
    if (!results) return fmt::format("lkAction {} is disabled.", id);

    std::vector<std::string> output = textsOf(*results);
    std::erase(output, "");
    return fmt::format("lkAction {} performed with output:\n{}", id, fmt::join(output, ","));
}

std::string lkActionCommand::man() {
    if (std::string lines = lkCommand::man(); !lines.empty()) return lines;
    return fmt::format("Triggers action: {}.\nCreated by: [object {}]", _action->specificID(),
                       _action->creator()->className());
}

// Counterpart of the system() call in setup; the link is checked because the action may already be
// gone.
void lkActionCommand::onPreRelease() {
    if (_action) _action->system(false);
}

const Value& ICommandScript::onlyArgument(const List& arguments) {
    if (arguments.size() != 1) throw std::invalid_argument("expected one argument");
    return arguments.front();
}

void lkScriptCommand::setup(ScriptSource script, lkCreation* target, List fixedArguments) {
    _script = script;
    _args = std::move(fixedArguments);
    if (target) {
        _target = *target;
        // Inserted in front, so a target with fixed arguments a and b gives target, a, b.
        _args.insert(_args.begin(), reference(*target));
    }
    _desiredArgsString = _script(*this).params();
}

std::string lkScriptCommand::perform(const Words& words) {
    // Works on a copy, or the words of each run would pile up in _args.
    List arguments = _args;
    arguments.insert(arguments.end(), words.begin(), words.end());
    ICommandScript& script = _script(*this);
    try {
        return script.onRun(arguments);
    } catch (const std::exception&) {
        return script.fail(arguments);
    }
}

std::string lkScriptCommand::man() {
    const Value help = _script(*this).man();
    return help.isList() ? fmt::format("{}", fmt::join(textsOf(help.list()), "\n")) : help.text();
}

} // namespace lumenkit
