#pragma once

#include "game/gui/Popup.h"

namespace game {

class LevelInfoStarScoresBar;

/// Shows how far the player got. Its one button gives up, and the popup goes with the screen.
class GameOutOfMoves final : public Popup {
public:
    static void declare(Type<GameOutOfMoves>& type);

private:
    void onCreate() override;
    void layoutSheet() override;
    void giveupButtonClicked();

    /// The cake's title is a picture, the dragon's a text.
    Link<lkSceneNode> _title, _dragonTitle, _squigglyBottom, _remainingGoalText;
    /// Taller than the dragon's button: it carries a picture under it.
    Link<lkSceneNode> _giveupLabel;
    Link<LevelInfoStarScoresBar> _bar;
    PopupButton _giveup;
};

} // namespace game
