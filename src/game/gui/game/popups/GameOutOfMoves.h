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

    Link<lkSceneNode> _title, _squigglyBottom, _remainingGoalText;
    Link<LevelInfoStarScoresBar> _bar;
    PopupButton _giveup;
};

} // namespace game
