/*
 * Shows a clickable sign that leads to the fan page. onCreate makes the picture and a separate hit
 * area of the same size; as they are two nodes, whatever moves one for good must move the other
 * too, as standAbove does.
 */
#include "game/gui/main/FanPageWidget.h"

#include "game/gui/global/WebPage.h"
#include "host/runtime/Host.h"
#include "host/services/Services.h"
#include "host/services/SocialNetwork.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {

// The name has to match the one given to `_click` in the class.
void FanPageWidget::declare(Type<FanPageWidget>& type) { type.action("openFanpage", &FanPageWidget::openFanpage); }

void FanPageWidget::onCreate() {
    _graphic = addPicture(*this, "likeUs");
    if (isDragonSkin()) _graphic->setScale(0.5);
    frame().setSize(_graphic->size());
    _hitbox = addHitArea(*this, frame().size());
    _click->setup(_hitbox);
}

void FanPageWidget::standAbove(double pageWidth, double footerHeight) {
    // With a sign 200 wide, a page of 640 and a footer of 90 this is (440, -90), counted from the
    // widget's own origin.
    const Point place{pageWidth - _graphic->width(), -footerHeight};
    _graphic->setPosition(place.x, place.y);
    _hitbox->setPosition(place.x, place.y);
}

void FanPageWidget::tweenIn() {
    if (isDragonSkin()) {
        tween(_graphic, 0.5).from(prop::x, screen()->frame().width()).from(prop::alpha, 0);
        return;
    }
    // The sign rises from 3.2 s to 4.4 s and takes clicks from 3.7 s, when hasRisen attaches the
    // area again.
    _hitbox->detach();
    tween(_graphic, 1.2).from(prop::y, frame().height()).from(prop::alpha, 0).ease(Ease::quadIn).delay(3.2);
    delayS(3.7, &FanPageWidget::hasRisen);
}

void FanPageWidget::hasRisen() {
    playEffect("lever1", 0.5);
    _hitbox->attach();
}

void FanPageWidget::openFanpage() {
    host::SocialNetwork& social = host::Host::current().services().social();
    if (!social.supported()) {
        openWebPage("fanPageUrl");
    } else if (facebook()) {
        social.showPage(globals().FACEBOOK_FANPAGE_ID());
    }
}

} // namespace game
