/*
 * Queues three scripted drags on a prepared 3 by 3 board, with a "waiting" step after each. A
 * boardAfter is the board that the next drag starts from, so paths and snapshots must be changed
 * together. Cells are column then row, from 1; snapshots are written row by row.
 */
#include "game/gui/tutorials/LevelOneTutorial.h"

namespace game {

void LevelOneTutorial::declare(Type<LevelOneTutorial>& type) {
    using Self = LevelOneTutorial;
    type.state("moveFirstPieceAcross").onStart(&Self::moveFirstPieceAcross_onStart).onStop(&Self::clearOverlays);
    type.state("movePieceDown").onStart(&Self::movePieceDown_onStart).onStop(&Self::clearOverlays);
    type.state("moveInPattern").onStart(&Self::moveInPattern_onStart).onStop(&Self::clearOverlays);
}

void LevelOneTutorial::onCreate() {
    for (auto step :
         {"moveFirstPieceAcross", "waiting", "movePieceDown", "waiting", "moveInPattern", "waiting", "done"}) {
        queue(step);
    }
}

BoardTutorial::Snapshot LevelOneTutorial::firstSnapshot() const { return {{{1, 0, 0}, {1, 1, 2}, {2, 0, 2}}}; }

void LevelOneTutorial::moveFirstPieceAcross_onStart() {
    guideDrag({.path = {{1, 1}, {2, 1}, {3, 1}},
               .bubble = {.textID = "tutorial_first_1", .ofBoard = 0.5},
               .boardAfter = Snapshot{{{0, 0, 1}, {1, 1, 2}, {2, 0, 2}}},
               .staysDimmed = true});
}

void LevelOneTutorial::movePieceDown_onStart() {
    // Row two becomes 1, 1, 1; the snapshot has that run gone and row one dropped into its place.
    guideDrag({.path = {{3, 1}, {3, 2}},
               .bubble = {.textID = "tutorial_first_2", .offset = -78},
               .boardAfter = Snapshot{{{0, 1, 0}, {0, 0, 2}, {2, 0, 2}}}});
}

void LevelOneTutorial::moveInPattern_onStart() {
    // The 2 goes up and then left, which leaves 0, 0, 0 in both row two and column two.
    guideDrag({.path = {{3, 2}, {3, 1}, {2, 1}, {1, 1}},
               .bubble = {.textID = "tutorial_first_3", .offset = -78, .field = &LevelOneTutorial::patternpop},
               .frame = &LevelOneTutorial::patternframe});
}

} // namespace game
