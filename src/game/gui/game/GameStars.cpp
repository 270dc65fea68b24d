#include "game/gui/game/GameStars.h"

#include "game/core/Skin.h"
#include "game/gui/StarWidget.h"
#include "game/models/GameState.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {
namespace {

struct Look {
    /// How far the bar's pictures sit above the frame's middle.
    double lift;
    /// The fill's margin at each end.
    double inset;
    double troughStretch;
    /// Rows of dots, and a marker at each of the first two stars.
    bool ornate;
};

Look look() { return isCakeSkin() ? Look{0, 0, 1.1, true} : Look{2, 10, 1, false}; }

} // namespace

void GameStars::declare(Type<GameStars>& type) { type.listen(msg::updateScore, &GameStars::updateScore); }

void GameStars::onCreate() {
    frame().setSize(Skin::DESIGN_WIDTH, 18);
    const double middle = frame().center().y - look().lift;
    const std::vector<double>& thresholds = gameState().starScores;
    const auto xOf = [&](double score) { return look().inset + (frame().width() - 2 * look().inset) * shareOf(score); };

    lkGpuSpriteNode& background = addPicture(*this, "scoreBar_barInside");
    background.setScaleY(look().troughStretch);
    centerAcrossAt(background, frame(), middle);
    _barFill = addPicture(*this, "scoreBar_fill").smooth(false);
    _barFill->setPosition(look().inset, middle - _barFill->height() / 2);
    if (look().ornate) {
        addDots(bottomOf(background));
        for (const double score : {thresholds[0], thresholds[1]}) {
            auto& marker = create<lkGpuQuadNode>().setup(6, _barFill->height(), Skin::BROWN_LIGHT_TEXT_COLOR).attach();
            centerAt(marker, xOf(score), middle);
        }
    }
    centerAcrossAt(addPicture(*this, "scoreBar_barOutside"), frame(), middle);

    for (const double score : thresholds) {
        StarWidget& star = _stars.emplace_back(create<StarWidget>().attach());
        star.setAchieved(false);
        star.setTransformPosition(std::min(xOf(score), frame().width() - star.frame().width() / 2), 7);
    }
    setProgress(gameState().currentScore);
}

void GameStars::addDots(double troughBottom) {
    for (const bool top : {true, false}) {
        lkGpuSpriteNode& dots = addPicture(*this, "dot_repeatDark");
        dots.tile(frame().width() / dots.width(), 1).setWidth(frame().width());
        dots.setY(top ? -7 : troughBottom - 0.2 * dots.height());
        dots.toBack();
    }
}

double GameStars::shareOf(double score) const {
    const double top = gameState().starScores.back();
    return top > 0 ? std::clamp(score / top, 0.0, 1.0) : 1;
}

void GameStars::setProgress(double score) {
    _progress = score;
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        if (score >= gameState().starScores[i]) _stars[i]->setAchieved(true);
    }
    _barFill->setWidth((frame().width() - 2 * look().inset) * shareOf(score));
}

void GameStars::updateScore() {
    tween(*this, 1).to(prop::of<&GameStars::progress, &GameStars::setProgress>, gameState().currentScore);
}

} // namespace game
