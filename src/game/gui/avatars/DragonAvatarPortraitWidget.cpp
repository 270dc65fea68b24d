/*
 * Places and animates the dragon of a portrait on top of the clip drawing in ClipRenderer. The
 * static prepare calls and setup all take their view from portraitView, so a picture painted ahead
 * fits the one that setup asks for. From then on the widget switches between idling, biting,
 * winning and a frozen pose, and _biting tells a bite that returns to the loop from one that holds
 * its end.
 */
#include "game/gui/avatars/DragonAvatarPortraitWidget.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "game/gui/avatars/DragonAvatarWidget.h"
#include "lumenkit/render/nodes/lkAnimatedSpriteNode.h"

namespace game {

namespace {

/// The part of the portrait clips that is meant to be seen, and where their origin lies from its corner.
constexpr Size designBox{154, 234};
constexpr Point designOrigin{-13, 328};

constexpr std::string_view idle = "idle";

std::string portraitClipName(std::string_view avatarID) {
    return std::string(avatarClipName(avatarID)) + "SelectScreen";
}

// The design box takes 0.8 of the width, whatever the height, and stands centred on the bottom
// edge. At 154 by 234 the scale is 0.8, the corner lands at (15.4, 46.8) and the clip's origin at
// (5, 309.2).
ClipRenderer::View portraitView(Size size) {
    const double scale = 0.8 * size.width / designBox.width;
    const Point corner{(size.width - designBox.width * scale) / 2, size.height - designBox.height * scale};
    return {size, scale, corner + designOrigin * scale};
}

} // namespace

void DragonAvatarPortraitWidget::prepare(const std::vector<std::string>& avatarIDs, const std::vector<Size>& sizes) {
    std::vector<View> views;
    std::ranges::transform(sizes, std::back_inserter(views), portraitView);
    for (const std::string& id : avatarIDs)
        ClipRenderer::prepare(portraitClipName(id), fmt::format("{}_begin", idle), views);
}

void DragonAvatarPortraitWidget::prepareOnce(std::string_view avatarID, Size size) {
    ClipRenderer::prepareOnce(portraitClipName(avatarID), fmt::format("{}_begin", idle), portraitView(size));
}

DragonAvatarPortraitWidget& DragonAvatarPortraitWidget::setup(std::string_view avatarID, int width, int height) {
    useClip(portraitClipName(avatarID), 12);
    // Comes after useClip, which provides the clip, and before showClip, so that the first picture
    // is the start of the loop, as painted by prepare.
    goIdle();
    showClip(portraitView({static_cast<double>(width), static_cast<double>(height)}));
    return *this;
}

void DragonAvatarPortraitWidget::goIdle() {
    stopBiting();
    clip().play(idle, true);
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

void DragonAvatarPortraitWidget::paintWhileMoving() {
    paintAhead();
    // It goes from its loop to a bite and back at any moment, and the first picture may already be the one after.
    std::vector<int> jumps;
    for (const std::string_view animation : {std::string_view("bite"), idle}) {
        if (const auto span = animationSpan(animation)) {
            const auto [first, length] = *span;
            // A span of (20, 8) gives 20 and 21. A span of one frame gives that frame twice, never
            // one past its end.
            jumps.insert(jumps.end(), {first, first + std::min(1, length - 1)});
        }
    }
    keepForeseen(std::move(jumps));
}

void DragonAvatarPortraitWidget::stopBiting() {
    _biting = false;
    // A bite still waiting would otherwise break into a win or a frozen pose.
    cancelDelays(&DragonAvatarPortraitWidget::goBite);
}

void DragonAvatarPortraitWidget::onAnimationEnd() {
    // goWin leaves the flag off, so its bite ends here and is not followed by the loop.
    if (!_biting) return;
    goIdle();
    // Must follow goIdle, which cancels waiting bites through stopBiting.
    delayS(lk::rand(2, 4), &DragonAvatarPortraitWidget::goBite);
}

} // namespace game
