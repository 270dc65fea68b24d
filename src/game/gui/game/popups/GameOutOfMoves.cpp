/*
 * Builds the sheet for the current skin, then fills in what both skins share: the count of goals
 * left and a bar for the share that is done. Each skin sets its own title link and leaves the
 * other empty, so layoutSheet has to choose by the same test as onCreate.
 */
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
        _dragonTitle = addText(*this, {0.8 * frame().width(), 50}, "Out of Moves", Skin::DRAGON_POPUP_TITLE);
        _squigglyBottom = addPicture(*this, "squigglyBottom");
        _giveup = addButton("giveupButtonClicked", {"btnBrown_up", "btnBrown_down"});
        _giveupLabel = _giveup.addPicture("btnBrown_txtGiveUp");
    }

    const std::size_t left = gameState().objectives.size();
    _remainingGoalText = addText(*this, {282, 32}, fmt::format("Remaining Goals: {}", left),
                                 isCakeSkin() ? Skin::NOMOVES_REMAININGGOALS_TEXT_FORMAT : inkText(48));
    _bar = create<LevelInfoStarScoresBar>();
    _bar->setup();
    // The cast keeps the fraction: with 1 of 4 goals left the bar stands at 0.75, where
    // whole-number division would give 1.
    _bar->setProgress(1 - static_cast<double>(left) / gameState().totalObjectives);

    open();
    setBackKey(&_giveup.action());
}

void GameOutOfMoves::layoutSheet() {
    isCakeSkin() ? centerAcross(_title, frame(), 30) : centerAcross(_dragonTitle, frame(), 60);
    centerAcrossAt(_squigglyBottom, frame(), 138);
    centerAcrossAt(_remainingGoalText, frame(), 194);
    // Rounded down to a whole position: a gap of 201 puts the bar at 100, not 100.5.
    _bar->setTransformPosition(std::floor((frame().width() - _bar->frame().width()) / 2), 242);
    centerAcross(_giveup, frame(), 313);
    // Set in the dragon skin alone, hence the test.
    if (_giveupLabel) centerAcross(_giveupLabel, frame(), 313);
}

// Gives input back but does not close the popup.
void GameOutOfMoves::giveupButtonClicked() {
    playEffect("giveupButton");
    giveBackInput();
}

} // namespace game
