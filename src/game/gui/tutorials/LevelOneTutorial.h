#pragma once

#include "game/gui/tutorials/BoardTutorial.h"

namespace game {

/// Teaches the drag: one that makes no match, one that makes a run, and one that makes two runs cross.
class LevelOneTutorial final : public BoardTutorial {
public:
    static void declare(Type<LevelOneTutorial>& type);

private:
    void onCreate() override;
    Snapshot firstSnapshot() const override;

    void moveFirstPieceAcross_onStart();
    void movePieceDown_onStart();
    void moveInPattern_onStart();
};

} // namespace game
