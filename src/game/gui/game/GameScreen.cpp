/*
 * Opens a level and leads it through three states: the call to action, the intro and the game.
 * onChangeTo creates the widgets, queues the states and starts the first after a short delay. From
 * there each step waits for an event: the popup's completion ends the call to action, and the
 * arrival of all characters ends the intro. Input is refused by default from the opening until
 * game_onStart allows it again.
 */
#include "game/gui/game/GameScreen.h"

#include "game/User.h"
#include "game/core/Skin.h"
#include "game/core/Tutorial.h"
#include "game/gui/game/GameDisplay.h"
#include "game/gui/game/GameGrid.h"
#include "game/gui/game/GameHeader.h"
#include "game/gui/game/GameMoves.h"
#include "game/gui/game/GamePowerups.h"
#include "game/gui/game/display/GoalsRemaining.h"
#include "game/gui/game/fx/FXPool.h"
#include "game/gui/game/popups/CallToActionPopup.h"
#include "game/gui/game/popups/GameOutOfMoves.h"
#include "game/gui/results/ResultsAvatarPortrait.h"
#include "game/gui/tutorials/widgets/FullScreenHitbox.h"
#include "lumenkit/utils/lkWidgetLayouts.h"

namespace game {

void GameScreen::declare(Type<GameScreen>& type) {
    type.state("callToAction").onStart(&GameScreen::callToAction_onStart).onStop(&GameScreen::callToAction_onStop);
    type.state("intro").onStart(&GameScreen::intro_onStart).on(msg::allCharactersArrived, &GameScreen::advance);
    type.state("game").onStart(&GameScreen::game_onStart);
    type.relay(msg::allCharactersArrived);
    type.listen(msg::dontGiveUp, &GameScreen::dontGiveUp);
    type.on(hook::bubbleDismissed, &GameScreen::bubbleDismissed);
    type.on(hook::onCallToActionComplete, &GameScreen::advance);
}

void GameScreen::onChangeTo() {
    // Static, so the flag outlives this screen and stays set until openedSinceAsked reads and
    // clears it.
    _opened = true;
    user().setDefaultPermission(false);
    create<FXPool>();
    // Later ones draw over earlier ones, so the moves tab can hide behind the board.
    _display = create<GameDisplay>();
    _moves = create<GameMoves>();
    _header = create<GameHeader>();
    _game = create<GameGrid>();
    _powerups = create<GamePowerups>();
    _remaining = create<GoalsRemaining>();
    _fxt = create<lkGpuTransformNode>().attach();
    tutorial().checkTutorial();

    // The order here is the order of play, as each advance moves on to the next entry.
    for (const char* state : {"callToAction", "intro", "game"}) queue(state);
    delayMS(200, &GameScreen::advance);
    // Once the sheet is gone, whose portrait's clip the results take over.
    delayF(1, [] { ResultsAvatarPortrait::prepare(); });
}

void GameScreen::onRefreshLayout() {
    scaleToWidth(Skin::DESIGN_WIDTH);
    _header->layoutPadScale = 0;
    _display->layoutScaleWeight = 1;
    _game->layoutScaleWeight = 2;
    _powerups->layoutScaleWeight = 1;

    const WidgetList column{_header, _display, _game, _powerups};
    call<lkWidgetLayouts>().fitVertically(frame(), column);
    call<lkWidgetLayouts>().centerHorizontally(frame(), column);
    // Has to follow the column's layout, because the tabs take their scale and places from the
    // strip and the board.
    placeTabs();
}

void GameScreen::placeTabs() {
    const double scale = _display->transformScale();
    const double width = frame().width();
    const double stripTop = _display->transformY();
    _moves->setTransformScale(scale);
    _remaining->setTransformScale(scale);

    // With this top the tab's lower edge meets the board's upper edge. Its hidden position is
    // further down, behind the board.
    const double movesTop = _game->transformY() - heightOf(_moves);
    if (isCakeSkin()) {
        _moves->setTransformPosition(width - std::round(0.9 * widthOf(_moves)), movesTop);
        // Half the widget and half the pad in from the right: 55 units for a width of 100 and a
        // pad of 10. Vertically it is halfway between the strip's top and the tab's.
        _remaining->setTransformPosition(width - (widthOf(_remaining) + Skin::TINY_PAD()) / 2,
                                         (stripTop + movesTop) / 2);
    } else {
        centerAcross(_moves, frame(), movesTop + 1);
        _remaining->setTransformPosition(width - _remaining->frame().width(), stripTop + 0.2 * heightOf(_display));
    }
}

void GameScreen::callToAction_onStart() {
    _fullscreen = create<FullScreenHitbox>();
    _calltoaction = create<CallToActionPopup>();
    _calltoaction->show();
    _fullscreen->allow();
}

// Both links are empty after this, so _calltoaction may be used only while the state runs.
void GameScreen::callToAction_onStop() {
    _calltoaction.release();
    _fullscreen.release();
}

// Only passes the dismissal on to the popup. The state changes later, when onCallToActionComplete
// calls advance.
void GameScreen::bubbleDismissed() { _calltoaction->dismissClicked(); }

// The state then lasts until allCharactersArrived is heard.
void GameScreen::intro_onStart() { shout(msg::startIntro); }

void GameScreen::game_onStart() {
    // First, so that a popup which a tutorial opens below can take the input again.
    user().setDefaultPermission(true);
    shout(msg::showTurnCounter);
    shout(msg::introComplete);
    user().startGame();
}

void GameScreen::dontGiveUp() { create<GameOutOfMoves>(); }

} // namespace game
