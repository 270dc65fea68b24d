/*
 * Draws the match on a small grid and slides each open pattern goal of its colour over it. A goal
 * that fits is completed and its slot is returned under its type, while the places where it fits
 * are noted in the match.
 */
#include "game/gui/game/scripts/CheckMatchForPatterns.h"

#include <algorithm>

#include "game/models/GameState.h"

namespace game {

namespace {

/// 1 where the match has a tile, within its bounds.
IntGrid drawingOf(const MatchInfo& match) {
    // The bounds are inclusive: a match from column 2 to column 4 needs three columns.
    IntGrid drawing(match.bounds.width() + 1, match.bounds.height() + 1);
    for (const Cell cell : match.match) drawing[{cell.x - match.bounds.left, cell.y - match.bounds.top}] = 1;
    return drawing;
}

/// Notes every place where the goal's shape fits, and answers whether there is one.
bool placePattern(MatchInfo& match, const LevelObjective& goal, int slot) {
    const IntGrid drawing = drawingOf(match);
    const IntGrid& shape = goal.pattern;
    const std::vector<Cell> cells = shape.cells();
    bool found = false;
    // A drawing of 5 columns and a shape of 3 gives offsets 0 to 2; a shape larger than the
    // drawing gives none.
    for (int x = 0; x <= drawing.cols() - shape.cols(); ++x) {
        for (int y = 0; y <= drawing.rows() - shape.rows(); ++y) {
            // An empty cell of the shape accepts anything, so the match may have tiles beyond the
            // pattern.
            const auto covered = [&](Cell cell) { return shape[cell] == 0 || drawing[cell + Cell{x, y}] == 1; };
            if (!std::ranges::all_of(cells, covered)) continue;
            match.patternMatches.push_back({slot, goal.type, x, y});
            found = true;
        }
    }
    return found;
}

} // namespace

std::map<std::string, std::vector<int>> CheckMatchForPatterns::onRun(MatchInfo& match, GameState& state) {
    std::map<std::string, std::vector<int>> completed;
    int slot = -1;
    for (const GameState::Goal& goal : state.shownGoals()) {
        ++slot;
        if (goal->completed || !goal->isPattern || goal->tileType != match.tileType) continue;
        // One fit completes every open shown goal of that type and colour. Later ones skip the
        // search, so the noted places carry the first one's slot.
        if (!completed.contains(goal->type) && !placePattern(match, *goal, slot)) continue;
        goal->completed = true;
        match.hasDamage = true;
        completed[goal->type].push_back(slot);
    }
    return completed;
}

} // namespace game
