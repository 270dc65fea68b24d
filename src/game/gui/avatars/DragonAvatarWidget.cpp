/*
 * Runs the dragon that idles beside the board and breathes fire on demand. Both prepare and setup
 * derive the view from playView, which needs the clip's width: setup gets it from useClip, prepare
 * only in a callback once the clip is read. Fire plays once at its own speed, and the end of the
 * animation leads back to goIdle.
 */
#include "game/gui/avatars/DragonAvatarWidget.h"

#include "lumenkit/render/nodes/lkAnimatedSpriteNode.h"

namespace game {

namespace {

constexpr int idleFps = 12;
constexpr int attackFps = 24;
constexpr std::string_view idleLabel = "idle";
constexpr std::string_view fireLabel = "fire";

/// The dragon stands out of its frame, to the left and below.
ClipRenderer::View playView(Size size, double clipWidth) {
    // For a size of 200 by 100 and a clip 300 wide, the scale is 0.8 and the origin (70, 50).
    return {size, 1.2 * size.width / clipWidth, {0.35 * size.width, 0.5 * size.height}};
}

} // namespace

std::string_view avatarClipName(std::string_view avatarID) {
    if (avatarID == "avatar2") return "Dragon1GreenBlue";
    if (avatarID == "avatar3") return "Dragon1RedYellow";
    if (avatarID == "avatar4") return "Dragon2GreenBlue";
    if (avatarID == "avatar5") return "Dragon3RedYellow";
    return "Dragon1PurpleOrange";
}

void DragonAvatarWidget::declare(Type<DragonAvatarWidget>& type) {
    type.on(hook::onAnimationLoop, &DragonAvatarWidget::onAnimationLoop);
}

void DragonAvatarWidget::prepare(std::string_view avatarID, int width, int height) {
    const Size size{static_cast<double>(width), static_cast<double>(height)};
    // The size is captured by value because the callback can run after this call has returned. The
    // two flags match a setup that caches, which is its default.
    ClipRenderer::prepareFitted(
        std::string(avatarClipName(avatarID)), fmt::format("{}_begin", idleLabel),
        [size](const Rect& box) { return std::vector{playView(size, box.width)}; }, true, true);
}

DragonAvatarWidget& DragonAvatarWidget::setup(std::string_view avatarID, int width, int height, bool cache) {
    const Size size{static_cast<double>(width), static_cast<double>(height)};
    const double clipWidth = useClip(avatarClipName(avatarID), idleFps);
    if (cache) cacheFrames();
    goIdle();
    showClip(playView(size, clipWidth));
    // An attack starts at either of these, at any moment, and its first picture may already be the one after.
    if (const auto fire = animationSpan(fireLabel); cache && fire) {
        const auto [first, length] = *fire;
        // The remainder keeps each offset inside the animation. With a span of (40, 30) the frames
        // are 40, 41, 52 and 53; with (40, 10) the last two wrap to 42 and 43.
        const auto at = [&](int offset) { return first + offset % length; };
        keepForeseen({at(0), at(1), at(shotFrame), at(shotFrame + 1)});
    }
    return *this;
}

void DragonAvatarWidget::goIdle() {
    clip().setFps(idleFps);
    clip().play(idleLabel, true);
}

void DragonAvatarWidget::breatheFire(int fromFrame) {
    // The speed belongs to the clip, not to the animation, so goIdle and this method each set
    // their own before playing.
    clip().setFps(attackFps);
    clip().gotoAndPlay(fireLabel, fromFrame);
}

void DragonAvatarWidget::onAnimationLoop() {
    // The flag starts out true, so the first loop plays "idle2" and the sounds alternate from
    // there.
    _flap = !_flap;
    playEffect(_flap ? "idle1" : "idle2");
}

} // namespace game
