#pragma once

#include "game/gui/tutorials/BoardTutorial.h"

namespace game {

/// Teaches the shield goal: a move that falls short of it, then an L whose corner counts twice.
class LevelShieldTutorial final : public BoardTutorial {
public:
    static void declare(Type<LevelShieldTutorial>& type);

private:
    void onCreate() override;
    Snapshot firstSnapshot() const override;

    void explain(std::string_view textID);
    void highlightShieldGoal_onStart() { explain("tutorial_shield_1"); }
    void highlightShieldGoal2_onStart() { explain("tutorial_shield_2"); }
    void makeFirstMatch_onStart();
    void makeBadShieldMove_onStart();
    void makeShieldPreMatch_onStart() { explain("tutorial_shield_5"); }
    void makeShieldMatch_onStart();
    void highlightDoubledipTile_onStart();
    void highlightDoubledipTile_onStop();
};

} // namespace game
