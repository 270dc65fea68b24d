/*
 * Announces a level and its task on a sheet that slides in, and slides out after two seconds or at
 * a tap. The words, pictures and positions depend on the skin. Play is locked when the popup is
 * created and unlocked just before its release, so the two calls must stay paired.
 */
#include "game/gui/game/popups/CallToActionPopup.h"

#include "game/User.h"
#include "game/core/Skin.h"
#include "game/gui/TextFormats.h"
#include "game/models/GameState.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {
namespace {

struct Look {
    std::string_view sheet, squiggle, verb, noun;
    lkGpuTextFormat title, tip;
};

Look look() {
    if (isCakeSkin()) {
        return {"settings_blankBottom",   "squigglyBottom_small",        "Serve", "Customer",
                Skin::CALLTOACTION_TITLE, Skin::CALLTOACTION_DESCRIPTION};
    }
    return {"settings_bkg", "squigglyBottom", "Stop", "Goblin", Skin::DRAGON_POPUP_TITLE, inkText(36)};
}

} // namespace

void CallToActionPopup::onCreate() {
    const GameState& state = gameState();
    const std::size_t goals = state.objectives.size();
    // In the cake skin, one goal and 20 moves read "Serve 1 Customer in 20 moves!", while two
    // goals give "Customers".
    const std::string task = fmt::format("{} {} {}{} in {} moves!", look().verb, goals, look().noun,
                                         goals == 1 ? "" : "s", state.turnsRemaining);

    setupSheet(look().sheet);
    const Size box{0.8 * frame().width(), frame().height() / 2};
    _title = addText(*this, box, "Level " + state.id, look().title);
    _tip = addText(*this, box, task, look().tip);
    _squigglyTop = addPicture(*this, look().squiggle);
    // Held until onPreRelease, so a tap that starts the slide out does not unlock play by itself.
    user().lockPlay();
}

void CallToActionPopup::onPreRelease() { user().unlockPlay(); }

void CallToActionPopup::layoutSheet() {
    const double height = frame().height();
    // The title goes first, because the tip takes its x from it. Both were given the same box.
    centerAcrossAt(_title, frame(), 0.25 * height);
    if (isCakeSkin()) {
        centerIn(_squigglyTop, frame());
        // Centres the tip at three quarters of the height: on a sheet 400 high, a tip of 40 goes
        // to 300 - 20 = 280.
        _tip->setPosition(_title->x(), 0.75 * height - heightOf(_tip) / 2);
    } else {
        centerAcrossAt(_squigglyTop, frame(), 0.35 * height);
        // Centres the tip between the squiggle's y and the bottom, so the squiggle must be placed
        // before it. On a sheet 400 high the squiggle is at 140, and a tip of 40 goes to 270 - 20
        // = 250.
        _tip->setPosition(_title->x(), (_squigglyTop->y() + height) / 2 - heightOf(_tip) / 2);
    }
}

void CallToActionPopup::show() {
    slideIn();
    delayS(2, &CallToActionPopup::tweenOut);
}

void CallToActionPopup::dismissClicked() {
    // Further taps during the slide out do nothing.
    if (isLeaving()) return;
    // A tap just before the two seconds are up must not start the slide a second time.
    cancelDelays();
    tweenOut();
}

} // namespace game
