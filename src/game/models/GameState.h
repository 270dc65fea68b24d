#pragma once

#include <functional>
#include <memory>
#include <set>
#include <span>

#include "game/Globals.h"
#include "game/models/LevelObjective.h"
#include "game/models/LevelSessionStats.h"

namespace game {

/// The level being played.
struct GameState {
    /// Shared, since a goal's widget goes on showing it after it has left the list.
    using Goal = std::shared_ptr<LevelObjective>;

    /// The goals in play, by slot.
    std::span<const Goal> shownGoals() const;
    /// The damage that the goals left still need.
    int totalAmountRemaining() const;
    bool isFavored(int tileType) const;

    std::string id;
    double currentScore = 0;
    /// The moves that the level grants.
    int turnsBase = 0;
    int turnsTaken = 0;
    int turnsRemaining = 0;
    int starsAchieved = 0;
    /// Always three.
    std::vector<double> starScores;
    /// In seconds; 0 is no limit.
    double dragTimelimit = Globals::DRAG_TILE_TIME;
    /// -1 while playing, 0 lost or quit, 1 won.
    int won = -1;
    /// The level is won, and the moves left are being spent on bonus matches.
    bool feverTime = false;

    int rows = 0;
    int cols = 0;
    /// The layout: 0 is a hole, 1 a cell.
    IntGrid grid;
    double startTimeMS = 0;
    /// The colours that tiles are drawn from.
    std::vector<int> tileTypes;

    int objectivesShown = 0;
    bool hideObjectives = false;
    int totalObjectives = 0;
    /// In play order. Completed goals are taken out, and the level is won when none is left.
    std::vector<Goal> objectives;

    /// The ids on offer, in button order.
    std::vector<std::string> powerups;
    /// Empty when none is armed.
    std::string activePowerupID;
    std::set<std::string, std::less<>> specialPowerupsUsed;
    std::vector<int> favoredColors;
    double favoredMultiplier = 1;

    LevelSessionStats sessionStats;
};

} // namespace game
