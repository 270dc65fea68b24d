#pragma once

namespace game {

/// What the end-of-level report needs to know of the moment the level was won or lost.
struct LevelSessionStats {
    /// The score before any bonus move.
    double base_score = 0;
    double quit_baseScore = 0;
    int turns_taken = 0;
    /// The moves that were left.
    int turns_bonused = 0;
    /// Charges spent; a special powerup has none.
    int total_powerups_used = 0;
};

} // namespace game
