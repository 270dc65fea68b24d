#include "game/gui/game/GameHeader.h"

#include "game/core/Skin.h"
#include "game/gui/buttons/MenuButtons.h"
#include "game/gui/game/GameStars.h"
#include "game/models/GameState.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/utils/lkNumbers.h"

namespace game {
namespace {

constexpr double height = Skin::GLOBAL_HEADER_HEIGHT;

struct Look {
    std::string_view backdrop;
    std::optional<double> backdropHeight;
    double frameHeight;
    const lkGpuTextFormat& format;
    double fontSize;
    double starsY;
    double buttonPad;
    /// A button's top is this share of the room beside it, plus the offset.
    double buttonShare, buttonOffset;
};

Look look() {
    if (isCakeSkin()) {
        return {"header",         {},  height + 14, Skin::TITLE_TEXT_FORMAT, 0.76 * height, height - 1,
                Skin::TINY_PAD(), 0.5, -3};
    }
    return {"wallpaper_top",         height - 4, height, Skin::DRAGON_PLAYTIME_LEVEL, 0.4 * height, height - 18,
            Skin::DRAGON_TINY_PAD(), 0.3,        0};
}

} // namespace

void GameHeader::declare(Type<GameHeader>& type) { type.listen(msg::updateScore, &GameHeader::updateScore); }

void GameHeader::onCreate() {
    const Look skin = look();
    _back = addPicture(*this, skin.backdrop);
    _score = addText(*this, {0, 0}, "Score: 000,000,000", skin.format);
    frame().setSize(Skin::DESIGN_WIDTH, skin.frameHeight);
    _stars = create<GameStars>();
    _pausebutton = create<PauseButton>();
    _settings = create<SettingsButton>();
    // The tween writes the text only from the next frame on; until then the placeholder would show.
    setScoreText(_scoreText);
    updateScore();
}

void GameHeader::onRefreshLayout() {
    const Look skin = look();
    // Narrower than the frame, so that a long score shrinks instead of running under the buttons.
    _score->setSize(frame().width() - 180, std::round(0.9 * height));
    centerAcross(_score, frame(), 0);
    centerAcross(_back, frame(), 0);
    centerAcross(_stars, frame(), skin.starsY);
    _score->setFontSize(skin.fontSize);
    if (skin.backdropHeight) _back->setHeight(*skin.backdropHeight);

    const double buttonY = (height - _pausebutton->frame().height()) * skin.buttonShare + skin.buttonOffset;
    _pausebutton->setTransformPosition(skin.buttonPad, buttonY);
    _settings->setTransformPosition(frame().width() - _settings->frame().width() - skin.buttonPad, buttonY);
}

void GameHeader::setScoreText(double score) {
    _scoreText = score;
    _score->setText("Score: " + lkNumbers::formatNumber(score));
}

void GameHeader::updateScore() {
    tweenTo(1, {prop::of<&GameHeader::scoreText, &GameHeader::setScoreText>, gameState().currentScore});
}

} // namespace game
