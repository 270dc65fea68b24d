#pragma once

#include "game/Game.h"
#include "lumenkit/core/lkKeyDownAction.h"
#include "lumenkit/lkUser.h"

namespace game {

class GameLogic;

/// The player controller. Every action also asks it, so a button anywhere reaches its action methods by name.
/// The bodies are in game/user, one file a subject.
class User final : public lkUser {
public:
    static void declare(Type<User>& type);

    // Navigation

    /// Every change of screen goes through here.
    template <std::derived_from<lkScreen> Screen>
    void changeScreen(bool force = false) {
        changeScreen(Class::of<Screen>(), force);
    }
    void changeScreen(const Class& screen, bool force = false);
    /// Goes to the map by way of the ad of that place.
    void changeToAdScreen(std::string_view place, bool force = false);
    void initialAssetsReady();

    // Hearts

    void giveHeart();
    void takeHeart();
    void refreshHeartTime();

    // Friends

    bool isFacebookAuthenticated() const;
    bool isFacebookAvailable() const;
    void refreshUnreadMessageCount();
    int unreadMessageCount() const;

    // Turns and results

    /// The rules engine of the current or last level; makes one if there is none.
    GameLogic& gameLogic();
    /// The same without making one; may be null.
    GameLogic* currentGameLogic() const { return _currentGameLogic.get(); }
    GameState& gameState();

    /// While set, moves are free; the tutorials use it.
    bool disableTurnCounter() const { return _disableTurnCounter; }
    void setDisableTurnCounter(bool disable) { _disableTurnCounter = disable; }

    // Refuse the flags of tiles, powerups and menus, and clear those rules again.
    void lockPlay();
    void unlockPlay();

    void startGame();
    void startTurn();
    void endTurn();
    void resetShieldHealth();
    void finishGame();
    void win();
    void lose();
    void giveup();

    // Powerups

    /// The armed powerup, or null.
    lkObject* currentPowerup() const { return _currentPowerup.get(); }
    void triggerActivatedPowerup(GridTile& tile);
    void triggerActivatedObjectivePowerup(LevelObjective& goal);
    void doFeverPowerup(GridTile& tile);
    int powerupCount(std::string_view id);
    bool isPowerupSpecial(std::string_view id) const;

    // Progress

    /// -1 when the level has none.
    double getLevelHighScore(std::string_view levelID) const;
    bool isLevelCompleted(std::string_view levelID) const;
    bool isLevelUnlocked(std::string_view levelID) const;
    /// The scores that earn one, two and three stars.
    std::vector<int> getLevelStarGoals(std::string_view levelID) const;
    int getLevelOneStarGoal(std::string_view levelID) const;
    int getLevelStars(std::string_view levelID) const;
    int totalStars() const;
    void unlockAllLevels();

private:
    void onCreate() override;

    static void declareNavigation(Type<User>& type);
    void setScreen(const Class& screen, bool force);
    void startupNext();
    void mainPlayClicked();
    void leaveMainScreen();
    void inboxBackClicked();
    bool fastStart();
    void setBackAction(lkAction* action) { _backAction = action; }
    void setBackSubAction(lkAction* action);
    void backButtonPressed();
    void avatarSelected(lkAction& action);

    static void declareHearts(Type<User>& type);
    void setNotifications();
    void notificationSelected();

    static void declareFriends(Type<User>& type);
    void facebookAppRequests(const List& requests);

    static void declareRating(Type<User>& type);
    void rateAppOpportunity(std::string_view moment);
    void appRaterRated();
    void appRaterDeclined();
    void appRaterLater();
    void appRaterCanceled();
    void reportRateOffer(std::string_view response);

    static void declareTurns(Type<User>& type);
    void setTurnsRemaining(int turns);
    void noteSessionStats();
    /// Stores the win with the score so far, at least one star's worth, and ends the heart at stake.
    void keepWin();
    void quitButtonClicked();

    static void declarePowerups(Type<User>& type);
    void activatePowerup(lkAction& action);
    void deactivatePowerup();
    void payForPowerup();

    /// Adds where the player stands to the fields of an analytics event.
    Record withProgress(Record fields = {}) const;

    Auto<lkKeyDownAction> _backButtonPressed{"backButtonPressed"};
    Link<lkAction> _backAction;
    Link<lkAction> _backSubAction;
    Link<lkAction> _backStop;
    Link<GameLogic> _currentGameLogic;
    Link<lkObject> _currentPowerup;
    std::optional<std::string> _rateMoment;
    bool _disableTurnCounter = false;
};

} // namespace game
