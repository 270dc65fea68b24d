#pragma once

#include <deque>

#include "game/Game.h"
#include "game/models/GameState.h"
#include "game/models/MatchInfo.h"

namespace game {

/// The rules engine of one level: a state machine that runs from the first drag to the last bonus move.
///
///     idle -> dragging -> searching -> clearingMatches <-> clearingPoints (-> waitingForDisplay)
///       ^                  |     ^           |
///       +---- endTurn <----+     +------ dropping
///                |
///          startVictory -> feverTime -> fin
///
/// A powerup takes the place of the drag, and so does each bonus move. The bodies are in core/logic, one file a
/// subject.
class GameLogic final : public lkObject, public IListener {
public:
    static void declare(Type<GameLogic>& type);

    /// Built from the selected level on first use. It stays readable after the play screen has gone.
    GameState& gameState();
    void tileMouseDown(GridTile& tile);
    void tileMouseOver(GridTile& tile);
    void tileMouseUp();

    /// A tutorial drives the board.
    bool tutorialMode() const { return _tutorialMode; }
    void setTutorialMode(bool on) { _tutorialMode = on; }

    /// The match being cleared; the goal display reads it.
    MatchInfo currentMatchInfo;

private:
    // Relayed to the running state; a state that has no use for one ignores it.
    static constexpr Message<GridTile&> onTileMouseDown{"onTileMouseDown"};
    static constexpr Message<GridTile&> onTileMouseOver{"onTileMouseOver"};
    static constexpr Message<> onTileMouseUp{"onTileMouseUp"};

    void onRelease() override;
    void gameGridInitialized();
    void screenChange();
    void startAfterFrame(const char* state);
    void startAfter(double seconds, const char* state);

    static void declareDragging(Type<GameLogic>& type);
    void idle_onTileMouseDown(GridTile& tile);
    void dragging_onStart();
    void dragging_onTileMouseOver(GridTile& tile);
    void dragging_onTileMouseUp();
    void dragging_onStop();
    void onMouseUp();
    void continueAfterFrozen();

    static void declareCascade(Type<GameLogic>& type);
    void searching_onStart();
    void continueCleaning();
    void clearingMatches_onStart();
    void clearingPointsFast_onStart();
    void finishCleaning_onStart();
    void clearingPoints_onStart();
    void getMoreMatchInfo(MatchInfo& match);
    void clearOutCompletedObjectives();
    void waitForDisplay(const char* thenState);
    void waitingForDisplay_explosionsFinished();
    void waitingForDisplay_matchExecutionComplete();
    void waitingForDisplay_onStop();
    void dropping_onStart();

    static void declareTurnEnd(Type<GameLogic>& type);
    void checkBoardCleared();
    void updateWholeBoardCleared();
    int totalBreaks() const;
    void endTurn_onStart();
    Record turnReport();
    void reportTurn(bool inBonusPhase);

    static void declarePowerups(Type<GameLogic>& type);
    void startPowerup() { start("powerup"); }
    void powerup_onTileMouseDown(GridTile& tile);
    void endPowerupWithSearch() { start("searching"); }
    void endPowerupWithCustomMatches(const std::vector<MatchInfo>& matches);
    void clearGoalPowerup(LevelObjective& goal);
    void deactivateUnusedPowerup() { start("idle"); }

    static void declareVictory(Type<GameLogic>& type);
    void startVictory_onStart();
    void startVictory_victoryBannerReady();
    void feverTime_onStart();
    void endBonusMove();
    void fin_onStart();

    std::optional<GameState> _gameState;

    /// The tile that holds the dragged piece.
    Link<GridTile> _dragTarget;
    /// A swap happened in this drag; after the release check, the board changed.
    bool hasSwapped = false;

    /// The matches that the board began with are being taken out, unseen.
    int _cleanAttemptsThisFrame = 0;
    bool _cleaningBoard = true;

    // What has happened since the last end of a turn.
    int _swapCount = 0;
    bool clearedBoardThisTurn = false;
    int _goalsCompleted = 0;
    int _totalGoalDamage = 0;

    std::deque<MatchInfo> matchesQueue;
    /// Catches the release anywhere on the stage.
    Link<lkClickable> globalup;
    /// Seconds that a tile takes to break.
    double explosionSpeed = 0.3;
    bool explosionsFinished = false;
    bool executionsFinished = false;
    bool _tutorialMode = false;
    /// The tile codes at the move's first press, column by column.
    std::vector<int> snapshot;
    /// Every match cleared in this turn, or in this bonus move, in clearing order.
    std::vector<MatchInfo> matchHistory;
};

} // namespace game
