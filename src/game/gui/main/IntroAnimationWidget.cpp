/*
 * Plays the intro film as a clip whose labels call back into the widget. applyMethod looks a label
 * up in the cue table of the skin's class and plays its sound; a label that is not there goes on
 * to ClipRenderer. The end comes either from onAnimationEnd or from skip, which leaves the rest to
 * onSkip. The dragon then stays on screen, while the cake fades and releases itself.
 */
#include "game/gui/main/IntroAnimationWidget.h"

#include "lumenkit/core/lkSound.h"
#include "lumenkit/core/lkTime.h"
#include "lumenkit/render/nodes/lkAnimatedSpriteNode.h"

namespace game {

namespace {

constexpr std::string_view dragonClip = "DragonIntroAnimation";
constexpr std::string_view dragonFirstAnimation = "loading";
constexpr std::string_view dragonFirstLabel = "loading_begin";
constexpr std::string_view cakeClip = "CakeIntroAnimation";

// Fits the design to the width and keeps its bottom edge, so a lower frame loses the top: 640 by
// 960 gives scale 1 and an offset of 960 - 1040 = -80.
ClipRenderer::View dragonView(double width, double height) {
    constexpr Size design{640, 1040};
    const double scale = width / design.width;
    return {{width, height}, scale, {0, height - design.height * scale}};
}

// Scales a 700-unit square of the clip to the width and moves its corner to the origin: at a width
// of 350 the scale is 0.5 and the offset (-305, -95).
ClipRenderer::View cakeView(double width, double height, double quality) {
    constexpr Rect shown{610, 190, 700, 700};
    const double scale = width / shown.width;
    return {{width, height}, scale, Point{shown.x, shown.y} * -scale, quality};
}

} // namespace

void IntroAnimationWidget::playIntro() { clip().play(introLabel); }

void IntroAnimationWidget::skip() {
    // Comes before onSkip, because the cake's onSkip sets a new delay for its release, which must
    // survive. What is dropped here includes a playIntro still waiting, clinks still to come and
    // the cake's pending end message.
    cancelDelays();
    onSkip();
}

Value IntroAnimationWidget::applyMethod(std::string_view name, const List& values) {
    const std::span<const Cue> all = cues();
    const auto cue = std::ranges::find(all, name, &Cue::label);
    if (cue == all.end()) return ClipRenderer::applyMethod(name, values);
    // There may be no sound to tag; the tag is what lets cutCues find this one later.
    if (lkSound* sound = playEffect(cue->sound, cue->volume)) sound->tag(cueTag);
    return {};
}

void DragonIntroAnimationWidget::declare(Type<DragonIntroAnimationWidget>& type) {
    using Self = DragonIntroAnimationWidget;
    type.method("titleDrop", &Self::onAnimationEnd);
    type.method("startImpFootsteps", &Self::startImpFootsteps);
    type.method("stopImpFootsteps", &Self::stopImpFootsteps);
    type.method("dragonFlap", &Self::dragonFlap);
    type.state("impFootsteps").onUpdate(&Self::impFootsteps_onUpdate);
}

std::span<const IntroAnimationWidget::Cue> DragonIntroAnimationWidget::cues() const {
    static constexpr Cue table[] = {
        {"impLaugh1", "implol07"},
        {"impLaugh2", "implol04"},
        {"impPickupGem1", "buttonList"},
        {"impPickupGem2", "pieceTouchToMove"},
        {"impPickupGem3", "pieceSwapPosition"},
        {"dragonWakeup", "dragonWake"},
        {"fireball", "regularFlame"},
    };
    return table;
}

void DragonIntroAnimationWidget::prepare(double width, double height) {
    ClipRenderer::prepare(std::string(dragonClip), std::string(dragonFirstLabel), {dragonView(width, height)}, true);
}

DragonIntroAnimationWidget& DragonIntroAnimationWidget::setup(double width, double height) {
    frame().setSize(width, height);
    useClip(dragonClip, 12);
    clip().play(dragonFirstAnimation, true);
    showClip(dragonView(width, height));
    paintAhead();
    return *this;
}

void DragonIntroAnimationWidget::onSkip() {
    // The label that would have ended the footsteps is never reached now.
    stopImpFootsteps();
    clip().play("over");
}

void DragonIntroAnimationWidget::impFootsteps_onUpdate() {
    // Both values start at 0, so the first update plays a step at once; the next follows after 200
    // to 300 ms.
    if (_progress >= _interval) {
        _progress = 0;
        _interval = lk::irand(200, 300);
        playEffect(lk::rand() < 0.7 ? "ImpRegularRun_01" : "ImpRegularRun_02");
    }
    _progress += lkTime::deltaT();
}

void DragonIntroAnimationWidget::dragonFlap() {
    playEffect("idle1");
    // The ranges overlap, so the clinks come unevenly: the first 100 to 450 ms after the flap, the
    // ninth 900 to 1250 ms.
    for (int coin = 1; coin <= 9; ++coin)
        delayMS(100 * coin + lk::irand(0, 350), &DragonIntroAnimationWidget::coindrop);
}

void DragonIntroAnimationWidget::coindrop() {
    static constexpr std::string_view clinks[] = {"pieceDropAfterMove", "pieceTouchToMove", "pieceSwapPosition",
                                                  "buttonList"};
    playEffect(lk::pick(clinks));
}

std::span<const IntroAnimationWidget::Cue> CakeIntroAnimationWidget::cues() const {
    static constexpr Cue table[] = {
        {"aha1", "happy1"},
        {"think2", "idle2"},
        {"aha2", "victory3"},
        {"sad1", "pickyManDisappointed", 0.5},
        {"tray", "lever2", 0.4},
        {"gear", "idle3", 0.7},
        {"gloves", "pieceSwapPosition"},
        {"boots", "disappointed1"},
        {"blowtorch", "popupAppear"},
        {"magic", "powerupActivation"},
    };
    return table;
}

void CakeIntroAnimationWidget::prepare(double width, double height, double quality) {
    // No label: the first picture is the clip's first frame.
    ClipRenderer::prepare(std::string(cakeClip), "", {cakeView(width, height, quality)}, true);
}

CakeIntroAnimationWidget& CakeIntroAnimationWidget::setup(double width, double height, double quality) {
    frame().setSize(width, height);
    useClip(cakeClip, 24, Pooling::none);
    showClip(cakeView(width, height, quality));
    paintAhead();
    return *this;
}

void CakeIntroAnimationWidget::onSkip() {
    clip().pauseAnimation();
    // Pausing the clip does not end the sounds it has already started.
    cutCues();
    fadeAway(0.3, 0.4);
}

void CakeIntroAnimationWidget::onAnimationEnd() {
    fadeAway(0.7, 5);
    // Sent 0.4 s into a fade of 0.7 s, so the menu may come while the film is still vanishing. The
    // release at 5 s has to stay later than this delay, which belongs to the widget.
    delayS(0.4, [] { shout(msg::introAnimationEnd); });
}

void CakeIntroAnimationWidget::fadeAway(double fadeSeconds, double releaseSeconds) {
    tween(gpuTransform(), fadeSeconds).to(prop::alpha, 0);
    delayS(releaseSeconds, &lkCreation::release);
}

} // namespace game
