/*
 * Creates the score's text and lets a tween drive it through setScore, which keeps the number and
 * the text together.
 */
#include "game/gui/results/ResultsScore.h"

#include "game/gui/TextFormats.h"
#include "game/models/GameState.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/utils/lkNumbers.h"

namespace game {

void ResultsScore::onCreate() {
    if (isCakeSkin()) {
        frame().setSize(454, 104);
        centerIn(addPicture(*this, "scoreBackground"), frame());
        _scoreText = addText(*this, frame().size(), "", Skin::RESULTS_SCORE_TEXT_FORMAT).withSize(frame().height() / 2);
    } else {
        frame().setSize(404, 84);
        _scoreText = addText(*this, frame().size(), "", inkText());
    }
    // Gives the tween its start and the text its first content.
    setScore(0);
    tweenTo(1, {prop::of<&ResultsScore::score, &ResultsScore::setScore>, gameState().currentScore})
        .ease(Ease::quintOut);
}

void ResultsScore::setScore(double score) {
    // The tween passes fractions, which are cut off: 1234.9 shows as 1234.
    _score = host::truncated(score);
    _scoreText->setText("Score: " + lkNumbers::formatInt(_score));
}

} // namespace game
