#include "game/gui/game/fx/FXTextBigEffect.h"

#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {
namespace {

/// One for each ten tiles broken.
using Words = std::array<std::string_view, 5>;
constexpr Words cakeWords{"gameOverlay_delectable", "gameOverlay_delish", "gameOverlay_golden",
                          "gameOverlay_pieceOfCake", "gameOverlay_scrumptious"};
constexpr Words dragonWords{"gameOverlay_crispy", "gameOverlay_roasted", "gameOverlay_scorched", "gameOverlay_sickBurn",
                            "gameOverlay_toasty"};

} // namespace

void FXWordEffect::popUp(std::initializer_list<std::string_view> pictures, double seconds, double drop) {
    constexpr double hold = 0.5;
    _word.release();
    _word = create<lkGpuTransformNode>().attach();
    for (const std::string_view picture : pictures) {
        _word->create<lkGpuSpriteNode>().usingTextureFromLibrary(picture).center().attach(_word);
    }
    tween(_word, seconds)
        .fromTo(prop::scale, 0.1, 1)
        .fromTo(prop::y, drop, 0)
        .fromTo(prop::alpha, 0, 1)
        .ease(Ease::backOut)
        .repeat(1)
        .repeatDelay(hold)
        .yoyo();
    delayS(2 * seconds + hold + 0.1, &FXWordEffect::finish);
}

void FXTextBigEffect::play(std::string_view kind, int count) {
    constexpr double seconds = 0.7;
    constexpr double drop = 52;
    reset();
    playEffect("powerupActivation");
    if (kind == "score" && count >= 10) {
        popUp({(isCakeSkin() ? cakeWords : dragonWords)[std::min(count / 10, 5) - 1]}, seconds, drop);
    } else if (kind == "perfect") {
        isCakeSkin() ? popUp({"gameOverlay_ribbon", "gameOverlay_ribbonPerfect"}, seconds, drop)
                     : popUp({"gameOverlay_perfect"}, seconds, drop);
    } else {
        finish();
    }
}

void FXTextSmallEffect::play() {
    reset();
    popUp({isCakeSkin() ? "gameOverlay_characterBonus" : "gameOverlay_dragonBonus"}, 0.5, 0);
}

} // namespace game
