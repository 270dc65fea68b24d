/*
 * Turns a level's XML and the current avatar into a fresh `GameState`, refusing with a
 * `LevelError` a level that breaks the limits below. `onRun` finds the selected level and hands it
 * to `fromLevel`, which fills one local state in stages: board, goals, avatar, then timer and star
 * scores. The board comes first because the goals are checked against its size and colours. The
 * helpers throw only the reason, and `fromLevel` puts the level's id in front of it. The state is
 * returned only when complete, so a refusal leaves no half-built one behind.
 */
#include "game/scripts/SetupNewGameState.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/gui/game/TileColors.h"

namespace game {

namespace {

constexpr int longestSide = 20;
/// Every point of a goal is a pip on its bar and a shot at it.
constexpr int largestAmount = 999;
/// The moves left at a win are played out as bonus moves, which cannot be cut short: on the slowest boards that a
/// level may have, 40 of them take about four minutes.
constexpr int mostMoves = 40;
// The most playable cells allowed for an exact number of distinct colours.
struct CellLimit {
    std::size_t colors;
    long cells;
};
/// Beyond these the new tiles of a move make new matches so often that a move takes longer to come to rest than on
/// the most cascading shipped boards (three colours on 7 x 7, about 9.5 s on average). Tall boards, whose tiles fall
/// far, are the slowest of a size; with five colours or more any board is quicker. The settling test measures it.
constexpr CellLimit mostCellsForColors[] = {{2, 16}, {3, 49}, {4, 120}};

/// The numbers of a comma-separated list; `what` names it in the complaint.
template <class Number>
std::vector<Number> readNumbers(const Xml& list, std::string_view what) {
    std::vector<Number> numbers;
    for (const std::string& entry : Data::split(list.text())) {
        Number number{};
        const char* end = entry.data() + entry.size();
        const auto [stop, error] = std::from_chars(entry.data(), end, number);
        // `from_chars` stops at the first character it cannot use, so "3x" yields 3 with `stop`
        // short of the end and is refused. An empty entry or a leading space is an error outright.
        // The finite check is for doubles, where "inf" and "nan" do parse.
        if (error != std::errc() || stop != end || !std::isfinite(number)) {
            throw LevelError(fmt::format("\"{}\" in {} is not a valid number", entry, what));
        }
        numbers.push_back(number);
    }
    return numbers;
}

/// The `row` children of an element, as a grid of 0 and 1.
IntGrid readRows(const Xml& parent, std::string_view what) {
    std::vector<std::vector<int>> rows;
    for (const Xml& row : parent.children("row")) {
        // Any non-zero number becomes 1, which lets `setupBoard` find the playable cells by
        // counting ones.
        for (int& value : rows.emplace_back(readNumbers<int>(row, what))) value = value != 0;
        // The new row is already in `rows`, so the first one is compared with itself and passes.
        if (rows.back().size() != rows.front().size()) {
            throw LevelError(fmt::format("{} has ragged rows: row {} is {} long, row 1 is {}", what, rows.size(),
                                         rows.back().size(), rows.front().size()));
        }
    }
    // Without `row` children the grid is empty; `setupBoard` then refuses the board and
    // `readPattern` the pattern.
    return IntGrid::fromRows(rows);
}

void checkBoardSize(int cols, int rows) {
    if (std::max(cols, rows) <= longestSide) return;
    throw LevelError(
        fmt::format("its board of {} x {} is too large; a side may have {} cells", cols, rows, longestSide));
}

// The first form that applies wins: a named layout, then rows of its own, then a full rectangle of
// `cols` by `rows`.
IntGrid readLayout(const Xml& layout) {
    if (const std::string id = layout.attribute("id"); !id.empty()) {
        const Xml named = data().gridLayout(id);
        if (!named) throw LevelError(fmt::format("its layout \"{}\" is unknown", id));
        return readRows(named, fmt::format("its layout \"{}\"", id));
    }
    if (layout.child("row")) return readRows(layout, "its layout");

    const int cols = std::max(0, layout.integer("cols"));
    const int rows = std::max(0, layout.integer("rows"));
    // Checked before the grid is built, since its constructor multiplies the sides and allocates
    // that many cells. `setupBoard` checks again for layouts that came from rows.
    checkBoardSize(cols, rows);
    return {cols, rows, 1};
}

/// Nothing can ever match on a board without three playable cells in a row or a column.
bool hasRoomForARun(const IntGrid& layout) {
    const auto playable = [&](int col, int row) {
        // `at` does not check its range, so the bounds have to be tested first.
        return col >= 0 && row >= 0 && col < layout.cols() && row < layout.rows() && layout.at(col, row) != 0;
    };
    for (const Cell cell : layout.cells()) {
        const auto line = [&](int dx, int dy) {
            return playable(cell.x, cell.y) && playable(cell.x + dx, cell.y + dy) &&
                   playable(cell.x + 2 * dx, cell.y + 2 * dy);
        };
        // Right and down are enough, as a run is found from its leftmost or topmost cell.
        if (line(1, 0) || line(0, 1)) return true;
    }
    return false;
}

void setupBoard(GameState& state, const Xml& level) {
    state.grid = readLayout(level.child("grid_layout"));
    state.cols = state.grid.cols();
    state.rows = state.grid.rows();
    checkBoardSize(state.cols, state.rows);
    const auto cells = std::ranges::count(state.grid.values(), 1);
    if (cells == 0) throw LevelError("its board has no cells");

    state.tileTypes = readNumbers<int>(level.child("tile_types"), "its tile_types");
    for (const int color : state.tileTypes) {
        if (color < 0 || color >= tileColorCount) throw LevelError(fmt::format("its colour {} is unknown", color));
    }
    // A set, so that a repeated colour counts once: "0,0,1" has two colours.
    const std::set colors(state.tileTypes.begin(), state.tileTypes.end());
    if (colors.size() < 2) throw LevelError("it has fewer than two colours");
    for (const auto& [count, most] : mostCellsForColors) {
        // Only the entry for exactly this many colours applies. With three colours 49 cells pass
        // and 50 are refused; five or more colours match no entry and are bound by the side length
        // alone.
        if (colors.size() != count || cells <= most) continue;
        throw LevelError(fmt::format(
            "with {} colours its board of {} cells would take too long to come to rest; {} colours may have {} cells",
            count, cells, count, most));
    }
    if (!hasRoomForARun(state.grid)) throw LevelError("its board has no three cells in a line, so nothing can match");
}

// The row and column goals get their shape from the board, not from the document: on a board of 7
// x 5 `line` is 5, so a row goal is 5 wide and 1 high. Other patterns must fit as they are drawn,
// since they are not turned to make them fit.
IntGrid readPattern(const Xml& type, const GameState& state) {
    const std::string id = type.attribute("id");
    // The shorter side, so that the line fits whichever way it runs.
    const int line = std::min(state.cols, state.rows);
    if (id == Globals::OBJECTIVE_ROW) return {line, 1, 1};
    if (id == Globals::OBJECTIVE_COLUMN) return {1, line, 1};

    IntGrid pattern = readRows(type.child("pattern"), fmt::format("the pattern of goal type \"{}\"", id));
    if (pattern.empty()) throw LevelError(fmt::format("its goal type \"{}\" has no pattern", id));
    if (pattern.cols() > state.cols || pattern.rows() > state.rows) {
        throw LevelError(fmt::format("the pattern of its goal type \"{}\" does not fit on its board", id));
    }
    return pattern;
}

// Needs the colours and size that `setupBoard` has put into `state`.
LevelObjective setupObjective(const Xml& element, const GameState& state) {
    LevelObjective goal;
    goal.type = element.attribute("type");
    const Xml type = data().getObjectiveType(goal.type);
    if (!type) throw LevelError(fmt::format("its goal type \"{}\" is unknown", goal.type));

    goal.tileType = element.integer("tile_type");
    if (goal.tileType < 0 || goal.tileType >= tileColorCount) {
        throw LevelError(fmt::format("its goal colour {} is unknown", goal.tileType));
    }
    // A colour may be known to the game and still be missing from this level's tiles, in which
    // case the goal could not be met.
    if (std::ranges::find(state.tileTypes, goal.tileType) == state.tileTypes.end()) {
        throw LevelError(fmt::format("its goal colour {} is never dealt", goal.tileType));
    }
    goal.amount = std::max(0, element.integer("amount"));
    if (goal.amount > largestAmount) {
        throw LevelError(
            fmt::format("its goal amount {} is too large; a goal may need {}", goal.amount, largestAmount));
    }
    goal.isPattern = type.attribute("isPattern") == "true";
    if (goal.isPattern) goal.pattern = readPattern(type, state);
    goal.mystery = element.attribute("mystery") == "true";
    return goal;
}

void appendGoals(GameState& state, const Xml& parent, bool shuffled) {
    auto& goals = state.objectives;
    // Goals from earlier calls lie before `first` and keep their places.
    const int first = static_cast<int>(goals.size());
    for (const Xml& element : parent.children("objective")) {
        goals.push_back(std::make_shared<LevelObjective>(setupObjective(element, state)));
        if (!shuffled) continue;
        // Each new goal swaps with a place drawn from this call's own goals, itself included,
        // which shuffles them while they are being added. With two goals from an earlier chunk,
        // the third goal of this one draws from places 2 to 4.
        const int place = lk::irand(first, static_cast<int>(goals.size()) - 1);
        std::swap(goals.back(), goals[static_cast<std::size_t>(place)]);
    }
}

void setupGoals(GameState& state, const Xml& objectives) {
    const std::string order = objectives.attribute("type");
    if (order == "list" || order == "deck") {
        appendGoals(state, objectives, order == "deck");
    } else if (order == "chunk_deck") {
        // Chunks keep their order in the level; only the goals within each are shuffled.
        for (const Xml& chunk : objectives.children("chunk")) appendGoals(state, chunk, true);
    } else if (objectives) {
        // Only for an element that exists. A missing one falls through to the plainer complaint
        // below.
        throw LevelError(fmt::format("it has no goals, since its objectives type \"{}\" is unknown", order));
    }
    if (state.objectives.empty()) throw LevelError("it has no goals");
    state.totalObjectives = static_cast<int>(state.objectives.size());

    state.objectivesShown = objectives.integer("shown");
    if (state.objectivesShown < 1) throw LevelError("none of its goals is shown");
    state.hideObjectives = objectives.attribute("hidden") == "true";

    const int moves = std::max(0, objectives.integer("moves"));
    if (moves > mostMoves) {
        throw LevelError(
            fmt::format("its moves {} are too many; a level may have {}", objectives.attribute("moves"), mostMoves));
    }
    // The test amount replaces the level's moves only after they have passed the limit, so a bad
    // level is refused in test mode too.
    state.turnsBase = globals().BONUS_TEST ? Globals::BONUS_TEST_AMOUNT : moves;
    state.turnsRemaining = state.turnsBase;
}

void setupAvatar(GameState& state, const Xml& avatar) {
    // These two come first for every avatar, and the avatar's special ones follow from index 2.
    state.powerups = {"powerup1", "powerup2"};
    for (const std::string& id : Data::split(avatar.child("special_powerups").text())) {
        if (!id.empty()) state.powerups.push_back(id);
    }
    const Xml passive = data().powerup(avatar.child("passive_powerup").attribute("id"));
    state.favoredMultiplier = passive.child("multiplier").textNumber(1);
    state.favoredColors = readNumbers<int>(passive.child("favored_colors"), "the avatar's favored_colors");
}

} // namespace

GameState SetupNewGameState::onRun() {
    const Xml level = data().selectedLevelXML();
    // A full sentence, because this error does not pass through the handler in `fromLevel` that
    // adds the level's name.
    if (!level) throw LevelError(fmt::format("Level {} cannot be played: no map holds it.", blob().selectedLevel()));
    return fromLevel(level);
}

GameState SetupNewGameState::fromLevel(const Xml& level) {
    GameState state;
    // Read before the `try`, so that the handler can name the level.
    state.id = level.attribute("id");
    try {
        setupBoard(state, level);
        setupGoals(state, level.child("objectives"));
        setupAvatar(state, data().currentAvatarXML());
        state.dragTimelimit = level.child("drag_timer").textNumber();
        state.starScores = readNumbers<double>(level.child("scores"), "its scores");
        if (state.starScores.size() != 3) throw LevelError("it does not have three star scores");
    } catch (const LevelError& reason) {
        // Reasons are worded to follow the colon and carry no full stop: "it has no goals" becomes
        // "Level 12 cannot be played: it has no goals." An error thrown in a handler is not caught
        // by the same `try`, so the prefix is added once.
        throw LevelError(fmt::format("Level {} cannot be played: {}.", state.id, reason.what()));
    }
    return state;
}

} // namespace game
