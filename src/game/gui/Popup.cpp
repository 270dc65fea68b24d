/*
 * Takes a popup from its slide in to its release. `open` takes the input before the sheet moves,
 * and `close` refuses the buttons and slides out. The end of that tween gives the input back and
 * releases the popup, so a subclass that overrides `onOutComplete` takes on both duties.
 */
#include "game/gui/Popup.h"

#include "game/User.h"
#include "game/scripts/PositionPopup.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

namespace {

constexpr double slideSeconds = 0.5;
constexpr double closeTop = 20;

} // namespace

void Popup::declare(Type<Popup>& type) { type.action("closeButtonClicked_complete", &Popup::close); }

void Popup::onPreCreate() { attachToLayer("popup"); }

void Popup::setupSheet(std::string_view texture) {
    _background = addPicture(*this, texture);
    frame().setSize(_background->size());
}

PopupButton& Popup::addCloseButton(std::string_view sound, double rightMargin) {
    _closeMargin = rightMargin;
    return _close = PopupButton::makeClose(*this, sound);
}

void Popup::open() {
    takeInput();
    playEffect("popupAppear");
    slideIn();
    if (_close) setBackKey(&_close.action());
}

void Popup::takeInput() {
    user().setDefaultPermission(false);
    allowButtons();
}

void Popup::giveBackInput() { user().setDefaultPermission(true); }

// Reaches only the click actions made so far. A button added after `open` needs its own
// permission.
void Popup::allowButtons() {
    for (lkAction* action : creations<lkClickAction>()) action->allow();
}

void Popup::refuseButtons() {
    for (lkAction* action : creations<lkClickAction>()) action->disallow();
}

void Popup::setBackKey(lkAction* action) { shout(msg::setBackSubAction, action); }

void Popup::slideIn() {
    // The tween ends where the sheet is now and starts from its height, so both must be settled
    // first.
    refreshLayout();
    tweenFrom(slideSeconds, {prop::transformY, hiddenY()}).ease(Ease::quartOut);
    playEffect("pieceSwapPosition");
}

void Popup::slideOut() {
    // From here on a layout refresh is ignored, as it would place the sheet anew in the middle of
    // its way out.
    _leaving = true;
    playEffect("pieceSwapPosition");
    // Stops a slide in that is still running, which would pull on the same property.
    clearTweens(prop::transformY);
    tweenTo(slideSeconds, {prop::transformY, hiddenY()}).ease(Ease::quartIn).onComplete(&Popup::onOutComplete);
}

void Popup::close() {
    refuseButtons();
    slideOut();
}

void Popup::onOutComplete() {
    giveBackInput();
    release();
}

void Popup::onRefreshLayout() {
    if (_leaving) return;
    if (_close) _close.setPosition(frame().width() - widthOf(_close) - _closeMargin, closeTop);
    layoutSheet();
    run<PositionPopup>(*this);
}

double Popup::hiddenY() { return -heightOf(*this); }

} // namespace game
