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
    frame().setSize(Skin::DESIGN_WIDTH, skin.frameHeight);
    lkGpuSpriteNode& back = addPicture(*this, skin.backdrop);
    if (skin.backdropHeight) back.setHeight(*skin.backdropHeight);
    centerAcross(back, frame(), 0);

    // Narrower than the frame, so that a long score shrinks instead of running under the buttons.
    _score = addText(*this, {frame().width() - 180, 0.9 * height}, "", skin.format).withSize(skin.fontSize);
    centerAcross(_score, frame(), 0);
    setScoreText(gameState().currentScore);

    create<GameStars>().setTransformY(skin.starsY);
    auto& pause = create<PauseButton>();
    auto& settings = create<SettingsButton>();
    const double buttonY = (height - pause.frame().height()) * skin.buttonShare + skin.buttonOffset;
    pause.setTransformPosition(skin.buttonPad, buttonY);
    settings.setTransformPosition(frame().width() - settings.frame().width() - skin.buttonPad, buttonY);
}

void GameHeader::setScoreText(double score) {
    _scoreText = score;
    _score->setText("Score: " + lkNumbers::formatNumber(score));
}

void GameHeader::updateScore() {
    tween(*this, 1).to(prop::of<&GameHeader::scoreText, &GameHeader::setScoreText>, gameState().currentScore);
}

} // namespace game
