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
    /// The squiggle's middle, as a share of the sheet's height.
    double squiggleY;
};

Look look() {
    if (isCakeSkin()) return {"settings_blankBottom", "squigglyBottom_small", "Serve", "Customer", 0.5};
    return {"settings_bkg", "squigglyBottom", "Stop", "Goblin", 0.41};
}

} // namespace

void CallToActionPopup::onCreate() {
    const GameState& state = gameState();
    const std::size_t goals = state.objectives.size();
    const std::string task = fmt::format("{} {} {}{} in {} moves!", look().verb, goals, look().noun,
                                         goals == 1 ? "" : "s", state.turnsRemaining);

    setupSheet(look().sheet);
    const Size box{0.65 * frame().width(), frame().height() / 2};
    _title = addText(*this, box, "Level " + state.id, popupTitle(Skin::CALLTOACTION_TITLE)).withSize(80);
    _tip = addText(*this, box, task, popupBody(Skin::CALLTOACTION_DESCRIPTION)).withSize(54);
    _squigglyTop = addPicture(*this, look().squiggle);
    user().lockPlay();
}

void CallToActionPopup::onPreRelease() { user().unlockPlay(); }

void CallToActionPopup::layoutSheet() {
    centerAcrossAt(_title, frame(), 0.25 * frame().height());
    centerAcrossAt(_squigglyTop, frame(), look().squiggleY * frame().height());
    const double tipTop = isCakeSkin() ? frame().height() / 2 : _squigglyTop->y();
    centerAcrossAt(_tip, frame(), (tipTop + frame().height()) / 2);
}

void CallToActionPopup::show() {
    slideIn();
    delayS(2, &CallToActionPopup::slideOut);
}

} // namespace game
