#include "game/gui/game/scripts/CheckForMatches.h"

#include <algorithm>

#include "game/gui/game/scripts/ScorePoints.h"

namespace game {

namespace {

constexpr std::size_t shortestRun = 3;

enum Direction { horizontal, vertical };

/// One search of a board. No tile is looked at twice in the same direction.
class Search {
public:
    explicit Search(const IntGrid& codes) : _codes(codes), _touched(codes.cols(), codes.rows()) {}

    /// Adds the run through the cell to the match if it is long enough, and then every run that crosses it.
    void examine(Cell start, Direction direction, MatchInfo& match) {
        if (!touch(start, direction)) return;
        const Cell step = direction == horizontal ? Cell{1, 0} : Cell{0, 1};
        _run = {start};
        extend(start, {-step.x, -step.y}, direction, match.tileType);
        extend(start, step, direction, match.tileType);
        if (_run.size() < shortestRun) return;

        match.addToMatch(_run);
        for (const Cell cell : std::vector(_run)) examine(cell, direction == horizontal ? vertical : horizontal, match);
    }

private:
    /// False when it was touched in that direction before.
    bool touch(Cell cell, Direction direction) {
        const int mark = 1 << direction;
        return (std::exchange(_touched[cell], _touched[cell] | mark) & mark) == 0;
    }

    void extend(Cell from, Cell step, Direction direction, int code) {
        for (Cell cell = from + step; _codes.contains(cell) && _codes[cell] == code && touch(cell, direction);
             cell = cell + step) {
            _run.push_back(cell);
        }
    }

    const IntGrid& _codes;
    IntGrid _touched;
    std::vector<Cell> _run;
};

} // namespace

std::vector<MatchInfo> CheckForMatches::onRun(const IntGrid& codes, const GameState& state) {
    std::vector<MatchInfo> matches;
    Search search(codes);
    for (const Cell cell : codes.cells()) {
        if (codes[cell] == Globals::TILE_EMPTY || codes[cell] == Globals::TILE_BROKEN) continue;
        for (const Direction direction : {horizontal, vertical}) {
            MatchInfo match(codes[cell]);
            search.examine(cell, direction, match);
            if (match.match.empty()) continue;
            finalizeMatch(match, state);
            matches.push_back(std::move(match));
        }
    }
    return matches;
}

void CheckForMatches::finalizeMatch(MatchInfo& match, const GameState& state) {
    MatchInfo::Bounds& bounds = match.bounds;
    for (const Cell cell : match.match) {
        bounds.left = std::min(bounds.left, cell.x);
        bounds.right = std::max(bounds.right, cell.x);
        bounds.top = std::min(bounds.top, cell.y);
        bounds.bottom = std::max(bounds.bottom, cell.y);
    }
    ScorePoints::onRun(match, state);
    match.damageRemaining = match.size();
}

} // namespace game
