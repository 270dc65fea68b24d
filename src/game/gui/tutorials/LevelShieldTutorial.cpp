/*
 * Runs a fixed queue of steps in which tap-through texts alternate with guided drags on a prepared
 * board. Each drag relies on the board that the one before it left, so the snapshots form a chain.
 * The last drag is frozen, and its result is held until the player has tapped through the step
 * that explains the corner.
 */
#include "game/gui/tutorials/LevelShieldTutorial.h"

namespace game {

void LevelShieldTutorial::declare(Type<LevelShieldTutorial>& type) {
    using Self = LevelShieldTutorial;
    type.state("highlightShieldGoal").onStart(&Self::highlightShieldGoal_onStart).onStop(&Self::clearOverlays);
    type.state("highlightShieldGoal2").onStart(&Self::highlightShieldGoal2_onStart).onStop(&Self::clearOverlays);
    type.state("makeFirstMatch").onStart(&Self::makeFirstMatch_onStart).onStop(&Self::clearOverlays);
    type.state("makeBadShieldMove").onStart(&Self::makeBadShieldMove_onStart).onStop(&Self::clearOverlays);
    type.state("makeShieldPreMatch").onStart(&Self::makeShieldPreMatch_onStart).onStop(&Self::clearOverlays);
    type.state("makeShieldMatch").onStart(&Self::makeShieldMatch_onStart).onStop(&Self::clearOverlays);
    type.state("highlightDoubledipTile")
        .onStart(&Self::highlightDoubledipTile_onStart)
        .onStop(&Self::highlightDoubledipTile_onStop);
}

void LevelShieldTutorial::onCreate() {
    // No "waiting" follows "makeShieldMatch": its move is still held, and is let go only when
    // "highlightDoubledipTile" stops.
    for (auto step :
         {"highlightShieldGoal", "highlightShieldGoal2", "makeFirstMatch", "waiting", "makeBadShieldMove", "waiting",
          "makeShieldPreMatch", "makeShieldMatch", "highlightDoubledipTile", "waiting", "done"}) {
        queue(step);
    }
}

BoardTutorial::Snapshot LevelShieldTutorial::firstSnapshot() const { return {{{1, 2, 2}, {1, 1, 3}, {3, 2, 2}}}; }

void LevelShieldTutorial::explain(std::string_view textID) {
    awaitTap({.textID = textID, .size = {320, 240}, .ofBoard = 0.1});
}

void LevelShieldTutorial::makeFirstMatch_onStart() {
    // The 1 goes along row one and down into row two, making 1, 1, 1 there. Once that run is gone,
    // 2, 2, 3 drops from row one to row two.
    guideDrag({.path = {{1, 1}, {2, 1}, {3, 1}, {3, 2}},
               .bubble = {.textID = "tutorial_shield_3", .ofBoard = -0.25},
               .boardAfter = Snapshot{{{2, 1, 2}, {2, 2, 3}, {3, 2, 2}}}});
}

void LevelShieldTutorial::makeBadShieldMove_onStart() {
    // Swapping the 2 with the 1 above it makes 2, 2, 2 in row one, a run with no corner.
    guideDrag({.path = {{2, 2}, {2, 1}},
               .bubble = {.textID = "tutorial_shield_4", .offset = -78},
               .boardAfter = Snapshot{{{2, 2, 1}, {2, 1, 3}, {3, 2, 2}}}});
}

void LevelShieldTutorial::makeShieldMatch_onStart() {
    // The 3 leaves column one by way of its top, so the 2s there move down: column one and row
    // three both become 2, 2, 2 and share {1, 3}.
    guideDrag({.path = {{1, 3}, {1, 2}, {1, 1}, {2, 1}},
               .bubble = {.textID = "tutorial_shield_6",
                          .size = {440, 200},
                          .offset = -130,
                          .field = &LevelShieldTutorial::patternpop},
               .frame = &LevelShieldTutorial::patternframe,
               .staysDimmed = true,
               .freezes = true});
}

void LevelShieldTutorial::highlightDoubledipTile_onStart() {
    constexpr Cell corner{1, 3};
    // These are the five cells of the L from the held move; change them together with that path.
    awaitTap({.textID = "tutorial_shield_7", .offset = -78, .field = &LevelShieldTutorial::patternpop},
             {{1, 1}, {1, 2}, corner, {2, 3}, {3, 3}});
    frameTile(corner, &LevelShieldTutorial::patternframe);
}

void LevelShieldTutorial::highlightDoubledipTile_onStop() {
    shout(msg::continueAfterFrozen);
    shout(msg::tileHideGreyout);
    clearOverlays();
}

} // namespace game
