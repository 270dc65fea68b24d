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
    /// Where the fill starts. Its full width is still the frame's, like the stars' places.
    double fillX;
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
    _progressMax = thresholds.back();
    const auto xOf = [&](double score) { return frame().width() * shareOf(score); };

    _background = addPicture(*this, "scoreBar_barInside");
    _background->setScaleY(look().troughStretch);
    centerAcrossAt(_background, frame(), middle);
    _barFill = addPicture(*this, "scoreBar_fill").smooth(false);
    _barFill->setPosition(look().fillX, middle - _barFill->height() / 2);
    if (look().ornate) addDots(bottomOf(_background));
    const std::array bars{&_bar1, &_bar2, &_bar3};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        lkGpuQuadNode& bar =
            create<lkGpuQuadNode>().setup(6, _barFill->height(), Skin::BROWN_LIGHT_TEXT_COLOR).attach();
        *bars[i] = bar;
        centerAt(bar, xOf(thresholds[i]), middle);
        // The cake marks the first two stars; the dragon's bar has no marks.
        bar.setVisible(look().ornate && i < 2);
    }
    _border = addPicture(*this, "scoreBar_barOutside");
    centerAcrossAt(_border, frame(), middle);

    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        StarWidget& star = stars()[i]->attach();
        star.setAchieved(false);
        // The last star stands its own half inside the bar's end.
        const bool last = i + 1 == thresholds.size();
        star.setTransformPosition(last ? frame().width() - star.frame().width() / 2 : xOf(thresholds[i]), 7);
    }
    setProgress(gameState().currentScore);
}

void GameStars::addDots(double troughBottom) {
    for (Link<lkGpuSpriteNode>* row : {&_dotsTop, &_dotsBottom}) {
        lkGpuSpriteNode& dots = addPicture(*this, "dot_repeatDark");
        dots.tile(frame().width() / dots.width(), 1).setWidth(frame().width());
        dots.setY(row == &_dotsTop ? -7 : troughBottom - 0.2 * dots.height());
        dots.toBack();
        *row = dots;
    }
}

double GameStars::shareOf(double score) const {
    return _progressMax > 0 ? std::clamp(score / _progressMax, 0.0, 1.0) : 1;
}

void GameStars::setProgress(double score) {
    _progress = score;
    const std::vector<double>& thresholds = gameState().starScores;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (score >= thresholds[i]) stars()[i]->setAchieved(true);
    }
    _barFill->setWidth(frame().width() * shareOf(score));
}

void GameStars::updateScore() {
    tweenTo(1, {prop::of<&GameStars::progress, &GameStars::setProgress>, gameState().currentScore});
}

} // namespace game
