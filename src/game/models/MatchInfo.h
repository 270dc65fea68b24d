#pragma once

#include <limits>
#include <string>

#include "game/models/IntGrid.h"

namespace game {

/// One match on the board, with its score and what it does to the goals.
struct MatchInfo {
    /// Where a pattern goal's shape lies within the match's bounds.
    struct PatternMatch {
        /// The goal's slot.
        int index = 0;
        std::string type;
        int offsetX = 0;
        int offsetY = 0;
    };

    /// The outermost columns and rows, so a straight run of three is 2 wide and 0 high.
    struct Bounds {
        int left = std::numeric_limits<int>::max();
        int top = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        int bottom = std::numeric_limits<int>::min();

        int width() const { return right - left; }
        int height() const { return bottom - top; }
    };

    explicit MatchInfo(int code = -1) : tileType(code) {}

    void addToMatch(const std::vector<Cell>& cells) { match.insert(match.end(), cells.begin(), cells.end()); }
    /// What score and damage are taken from.
    int size() const { return static_cast<int>(match.size()); }
    int damageTo(std::size_t slot) const { return slot < damages.size() ? damages[slot] : 0; }

    /// A cell where two runs cross is listed twice.
    std::vector<Cell> match;
    int tileType;
    double scoreValue = 0;
    int damageRemaining = 0;
    std::vector<PatternMatch> patternMatches;
    /// By goal slot, as the slots stood before this match; it may be shorter than the slots.
    std::vector<int> damages;
    /// Some goal was damaged or completed.
    bool hasDamage = false;
    Bounds bounds;
};

} // namespace game
