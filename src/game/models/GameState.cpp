/*
 * Works out its answers from the lists on each call.
 */
#include "game/models/GameState.h"

#include <algorithm>

namespace game {

std::span<const GameState::Goal> GameState::shownGoals() const {
    // Completed goals leave the list, so it can be shorter than objectivesShown: 2 left of 3 slots
    // gives 2.
    return std::span(objectives).first(std::min(objectives.size(), static_cast<std::size_t>(objectivesShown)));
}

int GameState::totalAmountRemaining() const {
    int total = 0;
    for (const Goal& goal : objectives) total += goal->remaining();
    return total;
}

bool GameState::isFavored(int tileType) const { return std::ranges::count(favoredColors, tileType) > 0; }

} // namespace game
