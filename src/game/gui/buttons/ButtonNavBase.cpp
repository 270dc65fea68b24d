/*
 * Gives screen buttons their shared parts: art, a hitbox and a click action. The parts exist
 * before a subclass picks its art, and the first setup call that reaches attach connects the
 * input. Mouse events then drive the virtual gotoDown and gotoUp, so a subclass can change how a
 * press looks without touching the rules for it.
 */
#include "game/gui/buttons/ButtonNavBase.h"

#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {

void ButtonNavBase::declare(Type<ButtonNavBase>& type) {
    type.on(hook::onMouseDown, &ButtonNavBase::onMouseDown);
    type.on(hook::onMouseUp, &ButtonNavBase::onMouseUp);
    type.on(hook::onMouseOut, &ButtonNavBase::onMouseUp);
}

void ButtonNavBase::onPreCreate() {
    _back = create<lkGpuAnimatedSpriteNode>();
    _hitbox = addHitArea(*this, {10, 10});
    // Created on the creator, so that the owner's action methods answer it; it is not the button's
    // own child, which is why onPreRelease releases it.
    _navButtonClicked = creator()->create<lkClickAction>();
}

void ButtonNavBase::showArt(ButtonArt art) {
    _back->withAnimation(art.up, "up").withAnimation(art.down, "down").gotoAndStop("up").attach();
    fitFrameToArt();
}

void ButtonNavBase::fitFrameToArt() {
    frame().setSize(_back->size());
    _hitbox->setSize(frame().size());
}

ButtonNavBase& ButtonNavBase::setupCallback(std::string_view name) {
    action().setupCallback(name);
    return attach();
}

ButtonNavBase& ButtonNavBase::setupSound(std::string_view key) {
    _clickSound = key;
    return *this;
}

ButtonNavBase& ButtonNavBase::delayPerform(bool on) {
    action().delayPerform(on);
    return *this;
}

ButtonNavBase& ButtonNavBase::attach() {
    // setup gets here twice, through setupScript and setupCallback, but the input must be
    // connected only once.
    if (std::exchange(_attached, true)) return *this;
    gpuTransform().toTop();
    action().setup(_hitbox);
    mouse(_hitbox).raw().hover(true);
    return *this;
}

void ButtonNavBase::onRefreshLayout() {
    // With a scale of 1.6, a frame of 100 by 50 gets a hit area of 160 by 80, reaching 30 and 15
    // past the edges.
    _hitbox->setSize(frame().width() * hitboxScale, frame().height() * hitboxScale);
    centerIn(_hitbox, frame());
}

void ButtonNavBase::gotoDown() { _back->gotoAndStop("down"); }

void ButtonNavBase::gotoUp() { _back->gotoAndStop("up"); }

void ButtonNavBase::onMouseDown() {
    if (!action().allowed()) return;
    _down = true;
    // The release of an earlier tap may still be waiting, and would lift the art in the middle of
    // this press.
    cancelDelays(&ButtonNavBase::gotoUp);
    gotoDown();
    if (!_clickSound.empty()) playEffect(_clickSound);
}

// The pressed art lingers, so that the quickest tap is seen.
void ButtonNavBase::onMouseUp() {
    _down = false;
    // A release followed by leaving the hitbox restarts the one delay instead of queueing a
    // second.
    cancelDelays(&ButtonNavBase::gotoUp);
    delayS(0.25, &ButtonNavBase::gotoUp);
}

} // namespace game
