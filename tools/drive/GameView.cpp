/*
 * Reads the running game into plain values: the screen, tap targets, texts, the level in play,
 * hearts and next level. The functions keep no state of their own; they look up the framework's
 * globals, stage and flow anew, so an answer holds for the moment of the call. What is not there
 * comes back as empty, null or a default, which is why the lookups of the save and the logic are
 * tested before use.
 */
#include "drive/GameView.h"

#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/core/GameLogic.h"
#include "game/gui/game/Board.h"
#include "game/gui/game/GameScreen.h"
#include "game/gui/game/GridTile.h"
#include "host/gpu/Display.h"
#include "host/runtime/Host.h"
#include "host/runtime/Stage.h"

namespace drive {
namespace {

using namespace lumenkit;

bool isShown(const host::SceneObject& object) {
    for (const host::SceneObject* part = &object; part; part = part->parent()) {
        if (!part->visible()) return false;
    }
    // A tree that is off the stage can still be visible throughout, so its root decides.
    return &object.root() == &lk::stage();
}

/// The widget that made each classic node's content.
using Holders = std::map<const host::SceneObject*, const lkCreator*>;

void findHolders(const lkCreator& owner, Holders& holders) {
    for (const lkCreation* object : owner.createdObjects()) {
        // The parts of a grid tile are not entered, though a tile that is a node is itself
        // recorded. Inner nodes come first, so for shared content the outer owner is kept.
        if (!object->is<game::GridTile>()) findHolders(*object, holders);
        if (const auto* node = dynamic_cast<const lkSceneNode*>(object)) holders[node->content().get()] = &owner;
    }
}

game::Blob* save() { return lk::globals().find<game::Blob>("blob"); }

game::GameLogic* logic() {
    const auto* user = lk::globals().find<game::User>("user");
    return user ? user->currentGameLogic() : nullptr;
}

void readBoard(const game::GameState& state, Play& play) {
    for (int row = 0; row < state.rows; ++row) {
        auto& codes = play.board.emplace_back();
        auto& centers = play.cells.emplace_back();
        for (int column = 0; column < state.cols; ++column) {
            // play() has checked that "grid" exists before it comes here. The column goes first in
            // the position, whereas the board and cells are indexed by row first.
            game::GridTile& tile = game::tileAt({column, row});
            codes.push_back(tile.tileType());
            centers.push_back(tile.getMidPoint());
            play.tilesTakeInput = play.tilesTakeInput || tile.takesInput();
        }
    }
}

} // namespace

std::string currentScreen() {
    const lkScreen* screen = lk::flow().currentScreen();
    return screen ? screen->className() : "";
}

std::vector<Target> targets() {
    Holders holders;
    findHolders(lk::creator(), holders);

    std::vector<Target> found;
    for (const lkElement* element : lkBaseUser::availableActions()) {
        const auto* action = dynamic_cast<const lkClickAction*>(element);
        const host::DisplayObject* area = action ? action->target() : nullptr;
        // Grid tiles are left out here; play() reports them as the board.
        if (!area || !isShown(*area) || action->creatorAs<game::GridTile>()) continue;

        const auto holder = holders.find(area);
        const Rect bounds = area->boundsIn(nullptr);
        const Size stage = lk::stage().size();
        // The owner is the widget that made the content if one is known, else the action's
        // creator. A button whose centre lies under an unrelated object is still listed, but as
        // not reachable.
        found.push_back({.action = action->name(),
                         .owner = (holder != holders.end() ? holder->second : action->creator())->className(),
                         .area = bounds,
                         .allowed = !action->disabled() && (action->isSystemAction() || action->allowed(true)),
                         .reachable = Rect{0, 0, stage.width, stage.height}.contains(bounds.center()) &&
                                      area->contains(lk::stage().targetAt(bounds.center()))});
    }
    return found;
}

std::vector<std::string> texts() {
    std::vector<std::string> all = host::Host::current().gpu().texts();
    std::ranges::move(lk::stage().texts(), std::back_inserter(all));
    return all;
}

std::optional<Play> play() {
    // A game screen alone is not enough: the logic and the grid are read below, and if either is
    // missing there is no play.
    if (!lk::flow().isShowing<game::GameScreen>() || !logic() || !lk::globals().contains("grid")) return std::nullopt;
    const game::GameState& state = logic()->gameState();
    Play play{.level = state.id,
              .score = state.currentScore,
              .moves = state.turnsRemaining,
              .won = state.won,
              .shown = state.objectivesShown,
              .dragTimeLimit = state.dragTimelimit,
              .stage = std::string(lk::flow().currentScreen()->currentState()),
              .logic = std::string(logicState())};
    for (const auto& goal : state.objectives) {
        play.goals.push_back({goal->type, goal->tileType, goal->amount, goal->progress});
    }
    readBoard(state, play);
    return play;
}

std::string_view logicState() { return logic() ? logic()->currentState() : ""; }

Result lastResult() {
    if (!logic()) return {};
    // Only a value of exactly 1 counts as a win here, while play() hands the value on as it is.
    return {logic()->gameState().won == 1, logic()->gameState().currentScore};
}

std::optional<int> hearts() { return save() ? std::optional(save()->lives()) : std::nullopt; }

// The save's next level goes through Data::integer() to become a number; without a save there is
// none.
std::optional<int> nextLevel() {
    return save() ? std::optional(game::Data::integer(save()->nextLevel())) : std::nullopt;
}

} // namespace drive
