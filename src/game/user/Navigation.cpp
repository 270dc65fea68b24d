/*
 * Moves the player between screens and answers the back button. The screen changes made here pass
 * through setScreen, which drops the old screen's back actions and input locks before the switch
 * and announces it afterwards; changeScreen puts the tutorial's cleanup in front of that. The ad
 * screen is an ordinary change followed by a message that names the place.
 */
#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"
#include "game/core/Tutorial.h"
#include "game/gui/ad/AdScreen.h"
#include "game/gui/main/MainScreen.h"
#include "game/gui/map/MapScreen.h"
#include "game/gui/splashA/SplashAScreen.h"
#include "game/scripts/GotoGame.h"
#include "lumenkit/plugins/facebook/FacebookConnect.h"

namespace game {

void User::declareNavigation(Type<User>& type) {
    type.action("startupNext", &User::startupNext);
    type.action("mainPlayClicked", &User::mainPlayClicked);
    type.action("inboxBackClicked", &User::inboxBackClicked);
    type.action("backButtonPressed", &User::backButtonPressed);
    type.action("avatarSelected", &User::avatarSelected);
    type.listen(msg::fastStart, &User::fastStart);
    type.listen(msg::setBackAction, &User::setBackAction);
    type.listen(msg::setBackSubAction, &User::setBackSubAction);
}

void User::changeScreen(const Class& screen, bool force) {
    if (auto* picker = lk::globals().find<Tutorial>("tutorial")) picker->cleanupTutorial();
    setScreen(screen, force);
}

void User::setScreen(const Class& screen, bool force) {
    // Cleared before the switch, so that a back action which the new screen sets while it is being
    // made survives.
    _backAction = _backSubAction = nullptr;
    // A popup or a won level that holds the input goes with its screen, and must not leave the next one dead.
    setDefaultPermission(true);
    unlockPlay();
    lk::flow().changeScreen(screen, force);
    shout(msg::changingScreen);
}

void User::changeToAdScreen(std::string_view place, bool force) {
    changeScreen<AdScreen>(force);
    shout(msg::adScreenFrom, place);
}

void User::initialAssetsReady() {
    changeScreen<MainScreen>();
    shout(msg::removePreLauncher);
}

void User::startupNext() {
    // Ignored on other screens, so a late or repeated call cannot pull the player back to the main
    // screen.
    if (lk::flow().isShowing<SplashAScreen>()) changeScreen<MainScreen>();
}

void User::mainPlayClicked() {
    blob().setupPlayer();
    shout(msg::leavingMainScreen);
    delayMS(200, &User::leaveMainScreen);
}

// The very first Play is spared the ad.
void User::leaveMainScreen() {
    // The flag is read here and set only afterwards, so the first Play goes to the map and later
    // ones to the ad. Without the Facebook plug-in there is no flag to read, and the ad is shown.
    if (facebook() && !facebook()->userOffered()) {
        changeScreen<MapScreen>(true);
    } else {
        changeToAdScreen(Globals::CHARTBOOST_AD_LOCATION_START_GAME, true);
    }
    if (facebook()) facebook()->setUserOffered(true);
}

void User::inboxBackClicked() { changeToAdScreen(Globals::CHARTBOOST_AD_LOCATION_CLOSE_INBOX); }

bool User::fastStart() {
    const std::optional<std::string>& level = globals().designerLevelOverride;
    if (!level) return false;

    blob().setupPlayer();
    blob().setSelectedLevel(*level);
    if (const std::optional<std::string> map = data().mapOfLevel(*level)) {
        blob().setSelectedMap(*map);
    } else {
        logError(fmt::format("Unable to find fastStart level: \"{}\" in any map", *level));
    }
    // Without the level in the selected map the game refuses it, with a notice.
    run<GotoGame>();
    return true;
}

void User::setBackSubAction(lkAction* action) {
    // A null action does not mean none: an empty action takes its place, so that the back button
    // does nothing instead of falling through to _backAction. It is made once and reused.
    if (!action && !_backStop) _backStop = create<lkAction>();
    _backSubAction = action ? action : _backStop.get();
}

void User::backButtonPressed() {
    if (const Link<lkAction>& action = _backSubAction ? _backSubAction : _backAction) action->perform();
}

void User::avatarSelected(lkAction& action) {
    const std::string& avatar = action.info.get("selectedAvatar").text();
    // Stays open until the method returns, past both changes and the message.
    const BatchSave batch(blob());
    blob().setSelectedAvatar(avatar);
    blob().setCurrentAvatar(avatar);
    shout(msg::newAvatarSelected);
}

} // namespace game
