/*
 * Builds a button from separate nodes and keeps them together. The pieces are siblings on the
 * owner, not nested, so moving or hiding the button has to reach each one. Copies of a
 * `PopupButton` refer to the same pieces, but each has its own link to the label, so one added
 * through a copy is unknown to the others.
 */
#include "game/gui/PopupButton.h"

#include "game/core/Skin.h"
#include "game/gui/buttons/ButtonDownStateHelper.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {

namespace {

constexpr ButtonArt cakeClose{"btnCancel_alphaUp", "btnCancel_alphaDown"};
constexpr ButtonArt roundClose{"btnCancel_up", "btnCancel_down"};
/// The cross is small for a finger.
constexpr double closeHitScale = 1.6;

} // namespace

PopupButton::PopupButton(lkWidget& owner, std::string_view action, ButtonArt art)
    : _owner(owner), _art(owner.create<lkGpuAnimatedSpriteNode>()), _action(owner.create<lkClickAction>()) {
    _art->withAnimation(art.up, "up");
    if (!art.down.empty()) _art->withAnimation(art.down, "down");
    _art->gotoAndStop("up").attach();
    // Made after the art has its texture, since the hit area copies the art's size.
    _input = owner.create<lkShapeNode>().drawRect(_art->width(), _art->height(), Skin::MAIN_BUTTON_COLOR, 0).attach();
    _action->setup(_input).setupCallback(action);
}

PopupButton PopupButton::makeClose(lkWidget& owner, std::string_view sound) {
    return makeClose(owner, isCakeSkin() ? cakeClose : roundClose, sound);
}

PopupButton PopupButton::makeScreenClose(lkWidget& owner) { return makeClose(owner, roundClose, "cancelButton"); }

PopupButton PopupButton::makeClose(lkWidget& owner, ButtonArt cross, std::string_view sound) {
    PopupButton close(owner, "closeButtonClicked", cross);
    const Size art = close._art->size();
    close._input->setScale(closeHitScale);
    close._reach = Point{art.width, art.height} * (0.5 / closeHitScale);
    // The feedback call returns a reference to the local button. The return type is a value, so it
    // is copied before the local goes; a reference here would dangle.
    return close.withFeedback(sound);
}

PopupButton& PopupButton::scaled(double across, double down) {
    _art->setScaleX(across);
    _art->setScaleY(down);
    // Read after both scales are set, so that the hit area follows the scaled art.
    _input->setSize(_art->size());
    return *this;
}

PopupButton& PopupButton::withFeedback(std::string_view sound) {
    _owner->create<ButtonDownStateHelper>().setup(_input, _art, _action).setupSound(sound);
    return *this;
}

lkGpuTextNode& PopupButton::addText(std::string_view text, const lkGpuTextFormat& format, double widthShare) {
    // The qualifier is needed, as the member of the same name hides the free function. With art
    // 200 wide and a share of 0.8, the box is 160 wide.
    lkGpuTextNode& label = game::addText(_owner, {_art->width() * widthShare, _art->height()}, text, format);
    // One label is tracked. A second text or picture takes its place here, and the first no longer
    // moves or hides with the button.
    _label = label;
    return label;
}

lkGpuSpriteNode& PopupButton::addPicture(std::string_view texture) {
    lkGpuSpriteNode& label = game::addPicture(_owner, texture);
    _label = label;
    return label;
}

Rect PopupButton::bounds() const { return Piece(_art).bounds(); }

void PopupButton::setPosition(double x, double y) {
    _art->setPosition(x, y);
    _input->setPosition(Point{x, y} - _reach);
    // Comes after the art has moved, because the label is centred on the art's present bounds.
    if (_label) centerOn(_label, _art);
}

void PopupButton::setVisible(bool visible) {
    _art->setVisible(visible);
    _input->setVisible(visible);
    if (_label) _label->setVisible(visible);
}

} // namespace game
