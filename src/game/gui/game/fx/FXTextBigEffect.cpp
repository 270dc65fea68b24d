/*
 * Pops up one word from a set of pictures prepared in onCreate. play resets the pooled effect and
 * chooses the word, popUp swells it in, holds it and plays the tween backwards, and end detaches
 * it and gives the effect back. The big effect chooses praise by the number of tiles or shows the
 * word for a perfect result; the small one has a single bonus word.
 */
#include "game/gui/game/fx/FXTextBigEffect.h"

#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {
namespace {

/// One for each ten tiles broken.
using Words = std::array<std::string_view, 5>;
constexpr Words cakeWords{"gameOverlay_delectable", "gameOverlay_delish", "gameOverlay_golden",
                          "gameOverlay_pieceOfCake", "gameOverlay_scrumptious"};
constexpr Words dragonWords{"gameOverlay_crispy", "gameOverlay_roasted", "gameOverlay_scorched", "gameOverlay_sickBurn",
                            "gameOverlay_toasty"};

std::string_view perfectWord() { return isCakeSkin() ? "gameOverlay_ribbonPerfect" : "gameOverlay_perfect"; }

} // namespace

void FXWordEffect::addWords(std::span<const std::string_view> words) {
    // Whichever of addWords and addBacking runs first makes the holder that both share and popUp
    // animates.
    if (!_word) _word = create<lkGpuTransformNode>();
    _exclaimation = create<lkGpuAnimatedSpriteNode>();
    for (const std::string_view word : words) _exclaimation->withAnimation(word, word);
    _exclaimation->attach(_word);
}

void FXWordEffect::addBacking(std::string_view picture) {
    if (!_word) _word = create<lkGpuTransformNode>();
    _ribbon = create<lkGpuSpriteNode>().usingTextureFromLibrary(picture).center();
}

void FXWordEffect::popUp(std::string_view word, bool backed, double seconds, double drop) {
    constexpr double hold = 0.5;
    // A backed word needs an earlier addBacking, since _ribbon is used here without a check. Only
    // the cake skin adds a ribbon, and only its perfect word asks for one.
    if (backed) {
        _ribbon->attach(_word);
        // The ribbon is attached after the word, so the word has to be raised above it again.
        _exclaimation->toTop();
    } else if (_ribbon) {
        // An earlier play of this pooled effect may have left the ribbon on.
        _ribbon->detach();
    }
    _exclaimation->gotoAndStop(word);
    // Centring goes by the picture shown, so it has to follow the choice of word.
    _exclaimation->center();
    _word->attach();
    tween(_word, seconds)
        .fromTo(prop::scale, 0.1, 1)
        .fromTo(prop::y, drop, 0)
        .fromTo(prop::alpha, 0, 1)
        .ease(Ease::backOut)
        .repeat(1)
        .repeatDelay(hold)
        .yoyo();
    // Both ways, the hold and a tenth to spare: at 0.7 seconds each way this is 1.4 + 0.5 + 0.1 =
    // 2 seconds.
    delayS(2 * seconds + hold + 0.1, &FXWordEffect::end);
}

void FXWordEffect::end() {
    _word->detach();
    finish();
}

void FXTextBigEffect::onCreate() {
    const Words& tiers = isCakeSkin() ? cakeWords : dragonWords;
    std::vector<std::string_view> words(tiers.begin(), tiers.end());
    // popUp can show only what was added here, so the perfect word joins the tiers.
    words.push_back(perfectWord());
    addWords(words);
    if (isCakeSkin()) addBacking("gameOverlay_ribbon");
}

void FXTextBigEffect::play(std::string_view kind, int count) {
    constexpr double seconds = 0.7;
    constexpr double drop = 52;
    reset();
    playEffect("powerupActivation");
    if (kind == "score" && count >= 10) {
        // One tier for each ten tiles, capped at the fifth: 10 gives index 0, 37 gives 3 - 1 = 2
        // and 80 gives 5 - 1 = 4. The check for at least 10 keeps the index from falling to -1.
        popUp((isCakeSkin() ? cakeWords : dragonWords)[std::min(count / 10, 5) - 1], false, seconds, drop);
    } else if (kind == "perfect") {
        popUp(perfectWord(), isCakeSkin(), seconds, drop);
    } else {
        // With no word to show, no end() is scheduled, so the effect must go back to the pool
        // here.
        finish();
    }
}

namespace {

std::string_view bonusWord() { return isCakeSkin() ? "gameOverlay_characterBonus" : "gameOverlay_dragonBonus"; }

} // namespace

void FXTextSmallEffect::onCreate() {
    const std::array words{bonusWord()};
    addWords(words);
}

void FXTextSmallEffect::play() {
    reset();
    // A drop of 0 lets the word swell in place. It is over after 1 + 0.5 + 0.1 = 1.6 seconds.
    popUp(bonusWord(), false, 0.5, 0);
}

} // namespace game
