#pragma once

#include "game/Game.h"

namespace game {

/// Plays the sounds `stem` + "1" and + "2" in turn, ten a second, for as long as the walker's state runs.
inline void playFootsteps(lkObject& walker, const char* state, const std::string& stem, double volume, int foot = 1) {
    playEffect(stem + std::to_string(foot), volume);
    if (walker.isStarted(state)) {
        walker.delayS(0.1, [=, &walker] { playFootsteps(walker, state, stem, volume, 3 - foot); });
    }
}

} // namespace game
