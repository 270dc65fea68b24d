/*
 * Drives a level's turns and settles its result. startTurn locks the powerups and the menu and
 * takes a move off; endTurn either reopens play or, once no objectives remain, fixes the win and
 * saves it ahead of the bonus moves. finishGame and giveup settle the result in one write of the
 * stores and run EndGame after it. The life-on-the-line flag in the save ties these together: a
 * counted turn sets it, and a win or a loss clears it.
 */
#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/GameLogic.h"
#include "game/gui/map/MapScreen.h"
#include "game/models/GameState.h"
#include "game/scripts/EndGame.h"
#include "game/scripts/ReportLevelSessionStats.h"
#include "host/runtime/Host.h"
#include "host/runtime/Stores.h"

namespace game {
namespace {

constexpr std::array playFlags{Globals::ACTION_FLAG_POWERUPS, Globals::ACTION_FLAG_MENU, Globals::ACTION_FLAG_TILE};

int starsFor(double score, const std::vector<double>& thresholds) {
    int stars = 0;
    // The highest threshold reached decides: with 100, 200 and 300, a score of 250 gives 2.
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (score >= thresholds[i]) stars = static_cast<int>(i) + 1;
    }
    return stars;
}

} // namespace

void User::declareTurns(Type<User>& type) {
    type.action("giveupButtonClicked", &User::giveup);
    type.action("quitButtonClicked", &User::quitButtonClicked);
}

GameLogic& User::gameLogic() {
    if (!_currentGameLogic) _currentGameLogic = create<GameLogic>();
    return *_currentGameLogic;
}

GameState& User::gameState() { return gameLogic().gameState(); }

void User::lockPlay() {
    for (const std::string_view flag : playFlags) disallowFlag(flag);
}

void User::unlockPlay() {
    for (const std::string_view flag : playFlags) clearFlag(flag);
}

void User::setTurnsRemaining(int turns) {
    gameState().turnsRemaining = turns;
    shout(msg::turnCountUpdated);
}

void User::startGame() { gameState().startTimeMS = lk::elapsedMs(); }

void User::startTurn() {
    disallowFlag(Globals::ACTION_FLAG_POWERUPS);
    disallowFlag(Globals::ACTION_FLAG_MENU);
    // With the counter off, a turn still locks the buttons but costs no move and puts no life at
    // stake.
    if (_disableTurnCounter) return;

    GameState& state = gameState();
    // A bonus move puts nothing at stake: the level is won already.
    if (!state.feverTime) {
        blob().setLifeOnTheLine(true);
        ++state.turnsTaken;
    }
    setTurnsRemaining(std::max(state.turnsRemaining - 1, 0));
}

void User::endTurn() {
    GameState& state = gameState();
    if (!state.objectives.empty()) {
        unlockPlay();
        if (state.turnsRemaining == 0) shout(msg::dontGiveUp);
        if (state.turnsRemaining == 1) playEffect("lastmove");
        resetShieldHealth();
    } else if (state.won == -1) {
        // Leaving -1 lets this branch run once, so turns that end during the bonus moves do not
        // note the statistics again.
        state.won = 1;
        // A press would fire a bonus powerup a second time, and the menu could quit the level as lost.
        lockPlay();
        // Noted before the bonus moves use up the turns and raise the score: a win with 4 turns
        // left notes 4 as bonused.
        noteSessionStats();
        // Kept at once, since the app may end before the bonus moves are over; `win` raises it after them.
        keepWin();
        if (state.turnsRemaining > 0) state.feverTime = true;
    }
}

void User::resetShieldHealth() {
    for (const auto& goal : gameState().objectives) {
        // Shield progress has to be made within one turn; what there is when a turn ends short of
        // the win goes back to 0.
        if (goal->type != Globals::OBJECTIVE_SHIELD || goal->progress <= 0) continue;
        goal->progress = 0;
        shout(msg::resetShieldGoal, *goal);
    }
    shout(msg::refreshGoalProgress);
}

void User::noteSessionStats() {
    GameState& state = gameState();
    state.sessionStats.base_score = state.currentScore;
    state.sessionStats.turns_taken = state.turnsTaken;
    state.sessionStats.turns_bonused = state.turnsRemaining;
}

void User::finishGame() {
    // Before the results are made, in one wait for the disk.
    host::Host::current().stores().inOneWrite([this] { win(); });
    run<EndGame>();
}

void User::win() {
    GameState& state = gameState();
    state.won = 1;
    // Every win earns a star.
    state.currentScore = std::max(state.currentScore, state.starScores.front());
    keepWin();
    run<ReportLevelSessionStats>(state.sessionStats, state);
}

void User::keepWin() {
    GameState& state = gameState();
    const double score = std::max(state.currentScore, state.starScores.front());
    blob().setLifeOnTheLine(false);
    state.starsAchieved = starsFor(score, state.starScores);
    blob().setLevelHighScore(state.id, score);
}

void User::lose() {
    GameState& state = gameState();
    state.won = 0;
    // Quitting before the first counted turn costs no heart. Clearing the flag afterwards keeps a
    // second call from taking another.
    if (blob().isLifeOnTheLine()) {
        takeHeart();
        blob().setLifeOnTheLine(false);
    }
    state.sessionStats.quit_baseScore = state.currentScore;
    noteSessionStats();
    run<ReportLevelSessionStats>(state.sessionStats, state);
}

void User::giveup() {
    host::Host::current().stores().inOneWrite([this] { lose(); });
    run<EndGame>();
}

void User::quitButtonClicked() {
    _disableTurnCounter = false;
    setDefaultPermission(true);
    if (blob().isLifeOnTheLine()) {
        giveup();
    } else {
        changeScreen<MapScreen>();
    }
}

} // namespace game
