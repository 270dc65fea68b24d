#include "game/gui/main/IntroAnimationWidget.h"

#include "lumenkit/core/lkSound.h"
#include "lumenkit/core/lkTime.h"
#include "lumenkit/render/nodes/lkAnimatedSpriteNode.h"

namespace game {

void IntroAnimationWidget::playIntro() { clip().play("intro"); }

void IntroAnimationWidget::skip() {
    cancelDelays();
    onSkip();
}

Value IntroAnimationWidget::applyMethod(std::string_view name, const List& values) {
    const std::span<const Cue> all = cues();
    const auto cue = std::ranges::find(all, name, &Cue::label);
    if (cue == all.end()) return ClipRenderer::applyMethod(name, values);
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

DragonIntroAnimationWidget& DragonIntroAnimationWidget::setup(double width, double height) {
    constexpr Size design{640, 1040};
    const double scale = width / design.width;
    frame().setSize(width, height);
    useClip("DragonIntroAnimation", 12);
    clip().play("loading", true);
    showClip(frame().size(), scale, {0, height - design.height * scale});
    paintAhead();
    return *this;
}

void DragonIntroAnimationWidget::onSkip() {
    // The label that would have ended the footsteps is never reached now.
    stopImpFootsteps();
    clip().play("over");
}

void DragonIntroAnimationWidget::impFootsteps_onUpdate() {
    if (_progress >= _interval) {
        _progress = 0;
        _interval = lk::irand(200, 300);
        playEffect(lk::rand() < 0.7 ? "ImpRegularRun_01" : "ImpRegularRun_02");
    }
    _progress += lkTime::deltaT();
}

void DragonIntroAnimationWidget::dragonFlap() {
    playEffect("idle1");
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

CakeIntroAnimationWidget& CakeIntroAnimationWidget::setup(double width, double height, double quality) {
    constexpr Rect shown{610, 190, 700, 700};
    const double scale = width / shown.width;
    frame().setSize(width, height);
    useClip("CakeIntroAnimation", 24, Pooling::none);
    showClip(frame().size(), scale, Point{shown.x, shown.y} * -scale, quality);
    paintAhead();
    return *this;
}

void CakeIntroAnimationWidget::onSkip() {
    clip().pauseAnimation();
    cutCues();
    fadeAway(0.3, 0.4);
}

void CakeIntroAnimationWidget::onAnimationEnd() {
    fadeAway(0.7, 5);
    delayS(0.4, [] { shout(msg::introAnimationEnd); });
}

void CakeIntroAnimationWidget::fadeAway(double fadeSeconds, double releaseSeconds) {
    tween(gpuTransform(), fadeSeconds).to(prop::alpha, 0);
    delayS(releaseSeconds, &lkCreation::release);
}

} // namespace game
