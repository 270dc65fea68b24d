/*
 * Turns one text line into a call on the session and answers with a record. The first word picks a
 * command from a table; the command reads its arguments and returns a step, which runs only after
 * the line has been found to hold nothing more. Standard exceptions from reading or running become
 * an error answer. The word "state" goes its own way: it gathers the screen, targets, texts, play
 * and counters, through small converters that turn absent values into a default Value.
 */
#include "drive/Commands.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

#include "host/gpu/Display.h"
#include "host/runtime/Stage.h"
#include "host/runtime/Stores.h"

namespace drive {
namespace {

using host::List;
using host::Record;
using host::Value;

/// The words of a line, taken from the front. Each throws a message for the user when the line does not fit.
class Words {
public:
    // The words are views into the line, which must outlive them and the step that captures them.
    explicit Words(std::string_view line) : _rest(line) {}

    std::string_view word() {
        // On an exhausted line the search finds nothing, min() keeps the cut within bounds, and
        // the word comes out empty.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(blanks), _rest.size()));
        const std::string_view word = _rest.substr(0, _rest.find_first_of(blanks));
        // Just one blank goes with the word, so rest() keeps further ones: after "type" and two
        // blanks, the text begins with a blank.
        _rest.remove_prefix(std::min(word.size() + 1, _rest.size()));
        return word;
    }

    double number() {
        const std::string_view text = word();
        double value = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        // The whole word must be read, so "12px" is refused. Put as a negation, the size check
        // refuses NaN as well as infinity.
        if (error != std::errc() || end != text.end() || !(std::abs(value) < 1e15)) {
            throw std::invalid_argument(fmt::format("expected a number, not \"{}\"", text));
        }
        return value;
    }

    int count(int most) {
        const double value = number();
        // Going through a double lets "1e3" stand for 1000, while 2.5 and -1 are refused. The
        // limit is an int, so the cast below cannot overflow.
        if (value < 0 || value > most || value != std::trunc(value)) {
            throw std::invalid_argument(fmt::format("expected a whole number from 0 to {}", most));
        }
        return static_cast<int>(value);
    }

    // Braces fix the order, x before y; as arguments in parentheses the two reads could swap.
    Point point() { return {number(), number()}; }
    // Leaves nothing behind, so that end() accepts the line whatever the text holds.
    std::string_view rest() { return std::exchange(_rest, {}); }

    void end() {
        if (const std::string_view extra = word(); !extra.empty()) {
            throw std::invalid_argument(fmt::format("unexpected \"{}\"", extra));
        }
    }

private:
    static constexpr std::string_view blanks = " \t";

    std::string_view _rest;
};

/// Reads its arguments, and answers what to do once the whole line has proved good.
using Command = std::function<void()> (*)(Session&, Words&);
using Step = std::function<void()>;

constexpr int largestInt = std::numeric_limits<int>::max();

// clang-format off
const std::map<std::string_view, Command> commands{
    {"frames", [](Session& s, Words& w) -> Step { return [&s, count = w.count(largestInt)] { s.frames(count); }; }},
    {"press", [](Session& s, Words& w) -> Step { return [&s, at = w.point()] { s.press(at); }; }},
    {"move", [](Session& s, Words& w) -> Step { return [&s, at = w.point()] { s.move(at); }; }},
    {"release", [](Session& s, Words& w) -> Step { return [&s, at = w.point()] { s.release(at); }; }},
    {"wheel", [](Session& s, Words& w) -> Step {
        // Captures are initialised in no fixed order, so the point is read in its own statement,
        // ahead of the delta.
        const Point at = w.point();
        return [&s, at, delta = w.number()] { s.host().stage().turnWheel(at, delta); };
    }},
    {"fingers", [](Session& s, Words& w) -> Step { return [&s, count = w.count(10)] { s.fingers(count); }; }},
    {"key", [](Session& s, Words& w) -> Step { return [&s, code = w.count(largestInt)] { s.key(code); }; }},
    {"type", [](Session& s, Words& w) -> Step { return [&s, text = w.rest()] { s.host().stage().inputText(text); }; }},
    {"deactivate", [](Session& s, Words&) -> Step { return [&s] { s.host().deactivate(); }; }},
    {"activate", [](Session& s, Words&) -> Step { return [&s] { s.host().activate(); }; }},
    {"skip", [](Session& s, Words& w) -> Step { return [&s, ms = w.number()] { s.host().skipWallClock(ms); }; }},
    {"screenshot", [](Session& s, Words& w) -> Step { return [&s, file = w.rest()] { s.screenshot(file); }; }},
    {"tap", [](Session& s, Words& w) -> Step {
        return [&s, name = w.word()] {
            if (!s.tap(name)) throw std::runtime_error(fmt::format("no target \"{}\" could be tapped", name));
        };
    }},
};
// clang-format on

template <class Range, class Convert>
List listOf(const Range& range, Convert convert) {
    List list;
    for (const auto& element : range) list.emplace_back(convert(element));
    return list;
}

template <class Range>
List listOf(const Range& range) {
    return List(range.begin(), range.end());
}

template <class T>
Value orNull(const std::optional<T>& value) {
    return value ? Value(*value) : Value();
}

// Texts use the empty string for nothing, as currentScreen() does when there is no screen.
Value orNull(const std::string& text) { return text.empty() ? Value() : Value(text); }

// The point given is the centre of the area, not its corner.
Record describeTarget(const Target& target) {
    return {{"action", target.action},     {"owner", target.owner},        {"x", target.area.center().x},
            {"y", target.area.center().y}, {"width", target.area.width},   {"height", target.area.height},
            {"allowed", target.allowed},   {"reachable", target.reachable}};
}

Record describeGoal(const Goal& goal) {
    return {{"type", goal.type}, {"tileType", goal.tileType}, {"amount", goal.amount}, {"progress", goal.progress}};
}

Value describePlay(const std::optional<Play>& play) {
    if (!play) return {};
    const auto centers = [](const auto& row) { return listOf(row, [](Point p) { return List{p.x, p.y}; }); };
    // The board and the cells share their indices: the row comes first, then the column, and each
    // cell is an [x, y] pair.
    return Record{{"level", play->level},
                  {"score", play->score},
                  {"moves", play->moves},
                  {"won", play->won},
                  {"shown", play->shown},
                  {"stage", orNull(play->stage)},
                  {"logic", orNull(play->logic)},
                  {"goals", listOf(play->goals, describeGoal)},
                  {"board", listOf(play->board, [](const auto& row) { return listOf(row); })},
                  {"cells", listOf(play->cells, centers)}};
}

Record describeState(Session& session) {
    const auto describeEvent = [](const Event& event) { return Record{{"id", event.id}, {"data", event.data}}; };
    return {{"screen", orNull(currentScreen())},
            {"hearts", orNull(hearts())},
            {"nextLevel", orNull(nextLevel())},
            {"targets", listOf(targets(), describeTarget)},
            {"texts", listOf(texts())},
            {"sounds", listOf(session.takeSounds())},
            {"events", listOf(session.takeEvents(), describeEvent)},
            {"errors", listOf(session.takeErrors())},
            {"objects", session.objects()},
            {"saves", session.host().stores().writes()},
            {"drawCalls", session.host().gpu().drawCalls()},
            {"play", describePlay(play())}};
}

} // namespace

Record runCommand(Session& session, std::string_view line) try {
    // A line with Windows endings keeps its carriage return, which would otherwise cling to the
    // last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    Words words(line);
    const std::string_view name = words.word();
    if (name == "state") {
        words.end();
        return describeState(session);
    }
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
    const Step step = command->second(session, words);
    // With "press 10 20 30" this throws before the step runs, so nothing is pressed.
    words.end();
    step();
    return {{"ok", true}};
} catch (const std::exception& error) {
    return {{"error", error.what()}};
}

} // namespace drive
