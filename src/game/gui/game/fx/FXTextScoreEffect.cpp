/*
 * Shows a score that swells in over 0.3 seconds, then grows and fades between 0.4 and 0.6 before
 * it returns to the pool.
 */
#include "game/gui/game/fx/FXTextScoreEffect.h"

#include "game/core/Skin.h"
#include "lumenkit/utils/lkNumbers.h"

namespace game {

void FXTextScoreEffect::onCreate() {
    lkGpuTextFormat format = isCakeSkin() ? Skin::GAME_SCORE_TEXT_FORMAT : Skin::DRAGON_MAP_STARCOUNT;
    if (isDragonSkin()) format.fontSize = 100;
    format.autoScale = false;
    format.autoSize = lkGpuTextFormat::AutoSize::bothDirections;
    _score->setup(10, 10, "0", format).attach();
    _dummy->attach();
}

void FXTextScoreEffect::play(double score) {
    reset();
    // The previous play left the text itself at 1.4, and reset() only restores the containers
    // around it.
    _score->setScale(1);
    _score->setText(lkNumbers::formatNumber(score));
    const Size size = _score->center().size();
    frame().setSize(size);
    // Drawn around the origin to match the centred text: 200 by 60 spans -100 to 100 and -30 to
    // 30.
    _dummy->clear().drawOffsetRect(-size.width / 2, -size.height / 2, size.width, size.height, 0, 0);

    tween(_score, 0.3).fromTo(prop::scale, 0.5, 1).fromTo(prop::alpha, 0, 1).ease(Ease::quadOut);
    tween(_score, 0.2).to(prop::scale, 1.4).to(prop::alpha, 0).ease(Ease::quadIn).delay(0.4);
    // Counted from the next frame, this falls after the last tween ends at 0.6 seconds.
    delayF(1, [this] { delayS(0.7, &FXTextScoreEffect::finish); });
}

} // namespace game
