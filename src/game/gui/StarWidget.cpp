#include "game/gui/StarWidget.h"

#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"

namespace game {

namespace {

struct Look {
    std::string_view on, off;
    Point pivot;
};

constexpr Look cakeStar{"scoreBar_goal", "scoreBar_goalBlank", {16, 18}};
constexpr Look dragonStar{"scoreBar_goalGold", "scoreBar_goalGrey", {21, 20}};

} // namespace

void StarWidget::onCreate() {
    const Look& look = isCakeSkin() ? cakeStar : dragonStar;
    _icon = create<lkGpuAnimatedSpriteNode>();
    _icon->addAnimationUsingTexturesFromLibraryAtlas("game", look.on, "on");
    _icon->addAnimationUsingTexturesFromLibraryAtlas("game", look.off, "off");
    _icon->gotoAndStop(isCakeSkin() ? "on" : "off").attach().setPivot(look.pivot.x, look.pivot.y);
    frame().setSize(32, 34);
    // Placed once: a layout pass in the middle of a pop would see the grown icon. The icon turns about its middle, so
    // this puts that middle near the widget's own origin, where the bar places each star.
    _icon->setPosition((frame().width() - _icon->width()) / 2, (frame().height() - _icon->height()) / 2);
}

StarWidget& StarWidget::attach() {
    transform().toTop();
    gpuTransform().toTop();
    return *this;
}

void StarWidget::setAchieved(bool achieved) {
    if (!isCakeSkin()) {
        _icon->gotoAndStop(achieved ? "on" : "off");
    } else if (achieved) {
        _icon->attach();
    } else {
        _icon->detach();
    }
    if (achieved && !_achieved) {
        _icon->clearTweens();
        tween(_icon, 0.3).fromTo(prop::scale, 1, 1.8).repeat(1).yoyo();
    }
    _achieved = achieved;
}

} // namespace game
