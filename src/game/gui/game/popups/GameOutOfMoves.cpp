#include "game/gui/game/popups/GameOutOfMoves.h"

#include "game/gui/TextFormats.h"
#include "game/gui/levelinfo/LevelInfoStarScoresBar.h"
#include "game/models/GameState.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

void GameOutOfMoves::declare(Type<GameOutOfMoves>& type) {
    type.action("giveupButtonClicked", &GameOutOfMoves::giveupButtonClicked);
}

void GameOutOfMoves::onCreate() {
    if (isCakeSkin()) {
        setupSheet("blankSheet_outOfMoves");
        _title = addPicture(*this, "txtOutOfMoves");
        _squigglyBottom = addPicture(*this, "squigglyBottom_small");
        _giveup = addButton("giveupButtonClicked", {"btnGiveUp_up", "btnGiveUp_down"});
    } else {
        setupSheet("popup_bkg");
        _title = addText(*this, {0.8 * frame().width(), 50}, "Out of Moves", Skin::DRAGON_POPUP_TITLE);
        _squigglyBottom = addPicture(*this, "squigglyBottom");
        _giveup = addButton("giveupButtonClicked", {"btnBrown_up", "btnBrown_down"});
        _giveup.addPicture("btnBrown_txtGiveUp");
    }

    const std::size_t left = gameState().objectives.size();
    _remainingGoalText = addText(*this, {400, 56}, fmt::format("Remaining Goals: {}", left),
                                 popupBody(atSize(Skin::NOMOVES_REMAININGGOALS_TEXT_FORMAT, 42)));
    _bar = create<LevelInfoStarScoresBar>();
    _bar->setup();
    _bar->setProgress(1 - static_cast<double>(left) / gameState().totalObjectives);

    open();
    setBackKey(&_giveup.action());
}

void GameOutOfMoves::layoutSheet() {
    // The dragon's sheet is the taller one, and its pieces spread over all of it.
    const double spread = isCakeSkin() ? 1 : 1.28;
    centerAcross(_title, frame(), isCakeSkin() ? 42 : 90);
    centerAcross(_squigglyBottom, frame(), 138 * spread);
    centerAcrossAt(_remainingGoalText, frame(), 206 * spread);
    centerAcross(_bar, frame(), 242 * spread);
    centerAcross(_giveup, frame(), 313 * spread);
}

void GameOutOfMoves::giveupButtonClicked() {
    playEffect("giveupButton");
    giveBackInput();
}

} // namespace game
