#pragma once

#include "game/gui/PopupButton.h"

namespace game {

/// The time to the next heart, the switch for the "hearts are full" notification, and a way to ask friends.
class NoMoreHeartsWidget final : public lkWidget, public IListener {
public:
    static void declare(Type<NoMoreHeartsWidget>& type);

private:
    void onCreate() override;
    void onRefreshLayout() override;

    void buildCakePanel();
    void buildDragonPanel();
    void addSwitchInput(const lkSceneNode& over);
    void addButtons(ButtonArt askArt, std::string_view askLabel, double askTop);
    void addSwitchSwipe(std::string_view action, std::string_view direction);

    void notificationClicked();
    void notificationsSwipedOn() { setNotifications(true); }
    void notificationsSwipedOff() { setNotifications(false); }
    void setNotifications(bool on);
    void checkNotifications();
    void showSwitch(bool on);

    void heartRefresh_onUpdate();
    void facebookSendRequestAskSuccess(const Record& result);

    Auto<lkClickAction> _notificationClicked{"notificationClicked"};
    Link<lkGpuSpriteNode> _notificationOn;
    Link<lkGpuSpriteNode> _notificationOff;
    Link<lkGpuAnimatedSpriteNode> _dragonNotification;
    Link<lkSceneNode> _notificationInput;
    Link<lkGpuTextNode> _nextLife;
    Link<lkGpuTextNode> _dragonTimer;
};

class NoHeartsClickHandler final : public IScript {
public:
    /// A player who is signed out signs in first, and then taps again.
    void askAFriend();
};

} // namespace game
