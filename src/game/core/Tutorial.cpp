/*
 * Matches the level being played to its lesson, replacing whichever tutorial ran before.
 */
#include "game/core/Tutorial.h"

#include "game/core/Blob.h"
#include "game/gui/game/GameScreen.h"
#include "game/gui/tutorials/LevelOneTutorial.h"
#include "game/gui/tutorials/LevelShieldTutorial.h"
#include "game/gui/tutorials/PowerupTutorials.h"
#include "game/models/GameState.h"

namespace game {

template <class Lesson>
void Tutorial::begin() {
    Lesson& lesson = create<Lesson>();
    // Linked before setup(), so the lesson can already be found as the current tutorial while it
    // sets itself up.
    _currentTutorial = lesson;
    lesson.setup();
}

void Tutorial::checkTutorial() {
    // Comes before the screen check, so leaving the play screen also ends the lesson.
    cleanupTutorial();
    if (!lk::flow().isShowing<GameScreen>()) return;

    const std::string& level = gameState().id;
    if (level == "1") begin<LevelOneTutorial>();
    // Once the powerup is unlocked, replaying the level brings no lesson.
    if (level == "9" && blob().consumableLocked("powerup1")) begin<FirstPowerupTutorial>();
    if (level == "17" && blob().consumableLocked("powerup2")) begin<SecondPowerupTutorial>();
    if (level == "49") begin<LevelShieldTutorial>();
}

} // namespace game
