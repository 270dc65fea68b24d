#include "game/gui/avatars/DragonAvatarPortraitWidget.h"

#include <algorithm>
#include <iterator>

#include "game/gui/avatars/DragonAvatarWidget.h"
#include "lumenkit/render/nodes/lkAnimatedSpriteNode.h"

namespace game {

namespace {

/// The part of the portrait clips that is meant to be seen, and where their origin lies from its corner.
constexpr Size designBox{154, 234};
constexpr Point designOrigin{-13, 328};

std::string portraitClipName(std::string_view avatarID) {
    return std::string(avatarClipName(avatarID)) + "SelectScreen";
}

} // namespace

void DragonAvatarPortraitWidget::readAhead(const std::vector<std::string>& avatarIDs) {
    std::vector<std::string> names;
    std::ranges::transform(avatarIDs, std::back_inserter(names), portraitClipName);
    ClipRenderer::readAhead(names);
}

DragonAvatarPortraitWidget& DragonAvatarPortraitWidget::setup(std::string_view avatarID, int width, int height) {
    const Size size{static_cast<double>(width), static_cast<double>(height)};
    const double scale = 0.8 * size.width / designBox.width;
    const Point corner{(size.width - designBox.width * scale) / 2, size.height - designBox.height * scale};
    useClip(portraitClipName(avatarID), 12);
    goIdle();
    showClip(size, scale, corner + designOrigin * scale);
    return *this;
}

void DragonAvatarPortraitWidget::goIdle() {
    stopBiting();
    clip().play("idle", true);
}

void DragonAvatarPortraitWidget::goBite() {
    _biting = true;
    clip().play("bite");
}

void DragonAvatarPortraitWidget::goWin() {
    stopBiting();
    clip().play("bite");
}

void DragonAvatarPortraitWidget::freeze() {
    stopBiting();
    clip().pose("zero");
}

void DragonAvatarPortraitWidget::stopBiting() {
    _biting = false;
    cancelDelays(&DragonAvatarPortraitWidget::goBite);
}

void DragonAvatarPortraitWidget::onAnimationEnd() {
    if (!_biting) return;
    goIdle();
    delayS(lk::rand(2, 4), &DragonAvatarPortraitWidget::goBite);
}

} // namespace game
