/*
 * Builds the panel in one of two skins and then runs both through the same handlers. The cake skin
 * fills _nextLife and the pair of notification pictures, the dragon skin _dragonTimer and
 * _dragonNotification, so code that touches these must first pick the skin. The notification
 * setting itself lives in the blob: taps and swipes meet in setNotifications, which stores the new
 * value and has the switch redrawn from it. The "heartRefresh" state renews the countdown.
 */
#include "game/gui/nohearts/NoMoreHeartsWidget.h"

#include "game/core/Blob.h"
#include "game/gui/TextFormats.h"
#include "game/gui/global/CloseClickHandler.h"
#include "game/gui/map/lives/HeartCountdown.h"
#include "game/scripts/PositionPopup.h"
#include "lumenkit/core/lkSwipeAction.h"
#include "lumenkit/plugins/facebook/FacebookConnect.h"
#include "lumenkit/plugins/facebook/Messages.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuAnimatedSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/lkScene.h"
#include "lumenkit/render/nodes/lkShapeNode.h"

namespace game {

void NoMoreHeartsWidget::declare(Type<NoMoreHeartsWidget>& type) {
    type.listen(msg::facebookSendRequestAskSuccess, &NoMoreHeartsWidget::facebookSendRequestAskSuccess);
    type.action("notificationClicked", &NoMoreHeartsWidget::notificationClicked);
    type.action("notificationsSwipedOn", &NoMoreHeartsWidget::notificationsSwipedOn);
    type.action("notificationsSwipedOff", &NoMoreHeartsWidget::notificationsSwipedOff);
    type.state("heartRefresh").onUpdate(&NoMoreHeartsWidget::heartRefresh_onUpdate);
}

void NoMoreHeartsWidget::onCreate() {
    // The panel comes first, because the calls below write to the texts and the switch it creates.
    isCakeSkin() ? buildCakePanel() : buildDragonPanel();
    start("heartRefresh");
    // The timer's text is created empty; this fills it without waiting for the state's first
    // update.
    heartRefresh_onUpdate();
    checkNotifications();
}

void NoMoreHeartsWidget::onRefreshLayout() { run<PositionPopup>(*this); }

void NoMoreHeartsWidget::buildCakePanel() {
    constexpr double margin = 12;
    constexpr double row = 470;
    // A copy, so that turning off the wrap leaves the skin's shared format as it is. The text then
    // breaks at its own "\n".
    lkGpuTextFormat format = Skin::NOLIVES_COUNTDOWN_TEXT_FORMAT;
    format.wordWrap = false;
    frame().setSize(586, 804);
    centerAcross(addPicture(*this, "txtGetMoreLives"), frame(), 40);

    lkGpuSpriteNode& timerBox = addPicture(*this, "nextLife_box");
    timerBox.setPosition(margin, row);
    // The heart and the text share the box by fractions of its width. In a box 250 wide, the heart
    // is centred at 12 + 47.5 = 59.5 and the text runs from 112 to 237.
    centerAt(addPicture(*this, "heartPiece_100"), margin + 0.19 * timerBox.width(), row + timerBox.height() / 2);
    _nextLife = addText(*this, {0.5 * timerBox.width(), timerBox.height()}, "", format);
    _nextLife->setPosition(margin + 0.4 * timerBox.width(), row);

    lkGpuSpriteNode& notificationsBox = addPicture(*this, "notificationsBox_box");
    // Keeps the same margin on the right as the timer has on the left: a box 250 wide starts at
    // 586 - 12 - 250 = 324.
    notificationsBox.setPosition(frame().width() - margin - notificationsBox.width(), row);
    _notificationOn = addPicture(*this, "notificationsBox_on");
    _notificationOff = addPicture(*this, "notificationsBox_off");
    // The two pictures lie on the same spot, and showSwitch leaves one of them attached.
    _notificationOn->setPosition(notificationsBox.position());
    _notificationOff->setPosition(notificationsBox.position());
    const Size caption{0.8 * notificationsBox.width(), notificationsBox.height() / 2};
    lkGpuTextNode& notificationText = addText(*this, caption, "NOTIFICATIONS", format);
    centerAt(notificationText, Piece(notificationsBox).bounds().center().x, row + notificationText.height() / 2);
    lkGpuSpriteNode& notificationOption = addPicture(*this, "notificationsBox_box");
    notificationOption.setPosition(notificationsBox.position());
    // Must come before the swipes, which are set up on the input area it creates.
    addSwitchInput(notificationsBox);
    addSwitchSwipe("notificationsSwipedOn", lkSwipeAction::SWIPE_LEFT);
    addSwitchSwipe("notificationsSwipedOff", lkSwipeAction::SWIPE_RIGHT);

    addButtons({"btnPinkLarge_up", "btnPinkLarge_down"}, "btnPinkLarge_txtAskFriends", 660);
    playEffect("popupAppear");
}

void NoMoreHeartsWidget::buildDragonPanel() {
    lkGpuSpriteNode& logo = addPicture(*this, "txtGetMoreLives");
    lkGpuSpriteNode& sheet = addPicture(*this, "popup_bkg").flipVertical();
    sheet.setY(logo.height() + 5);
    frame().setSize(sheet.width(), bottomOf(sheet));
    centerAcross(logo, frame(), 0);

    const double left = 0.29 * sheet.width();
    const double right = 0.72 * sheet.width();
    const double captions = sheet.y() + 150;
    const double row = captions + 80;
    centerAt(addText(*this, {240, 60}, "Next life in:", Skin::DRAGON_POPUP_TITLE), left, captions);
    lkGpuSpriteNode& heart = addPicture(*this, "heartPiece_100");
    // Heart and timer sit around the left column's centre. If that is 174 and the heart is 50
    // wide, the heart is centred at 116 and ends at 141; the timer's box, twice as wide, then runs
    // from 145 to 245.
    centerAt(heart, left - heart.width() - 8, row);
    // In ink: white letters can't be read on the parchment.
    _dragonTimer = addText(*this, {2 * heart.width(), heart.height() / 2}, "", inkText(32));
    centerAt(_dragonTimer, rightOf(heart) + 4 + heart.width(), row);

    _dragonNotification = create<lkGpuAnimatedSpriteNode>();
    _dragonNotification->withAnimation("notificationsBox_on", "on").withAnimation("notificationsBox_off", "off");
    // "on" is a placeholder that gives the switch a size to be centred by. The stored setting is
    // shown at the end of onCreate.
    _dragonNotification->gotoAndStop("on").attach();
    centerAt(_dragonNotification, right, row);
    addSwitchInput(*_dragonNotification);
    const Size caption{2 * _dragonNotification->width(), _dragonNotification->height()};
    centerAt(addText(*this, caption, "Notifications", Skin::DRAGON_POPUP_TITLE), right, captions);

    addButtons({"btnBrown_up", "btnBrown_down"}, "btnBrown_txtAskFriends", sheet.y() + 380);
}

// Copies the size and position of the given node once, so the node must already be in its place.
void NoMoreHeartsWidget::addSwitchInput(const lkSceneNode& over) {
    _notificationInput = addHitArea(*this, over.size());
    _notificationInput->setPosition(over.position());
    _notificationClicked->setup(_notificationInput);
}

void NoMoreHeartsWidget::addSwitchSwipe(std::string_view action, std::string_view direction) {
    lkSwipeAction& swipe = create<lkSwipeAction>();
    swipe.setup(_notificationInput, direction)->setupCallback(action);
    // The distance follows the screen's density and comes to a twentieth of an inch: 16 dots at
    // 320 dpi.
    swipe.minSwipeDist = 0.05 * lk::scene().dpi();
}

void NoMoreHeartsWidget::addButtons(ButtonArt askArt, std::string_view askLabel, double askTop) {
    PopupButton ask = PopupButton(*this, "askClick", askArt).withFeedback();
    ask.addPicture(askLabel);
    ask.action().pushScript(&NoHeartsClickHandler::askAFriend);
    centerAcross(ask, frame(), askTop);

    PopupButton close = PopupButton::makeScreenClose(*this);
    close.action().pushScript(&CloseClickHandler::closeNoMoreHearts);
    // At the panel's top right, over the logo's band in the dragon skin.
    close.setPosition(frame().width() - widthOf(close), 0);
    // The back action becomes the very action of the close button, so both ways out run the same
    // script.
    shout(msg::setBackAction, &close.action());
}

void NoMoreHeartsWidget::notificationClicked() { setNotifications(!blob().notifications()); }

void NoMoreHeartsWidget::setNotifications(bool on) {
    // A swipe towards the side the switch is already on ends here, without sound or report. A tap
    // passes the opposite of the stored value and so gets through.
    if (on == blob().notifications()) return;
    blob().setNotifications(on);
    checkNotifications();
    playEffect("notificationToggle");
}

// onCreate calls this too, so the event is reported when the panel opens with notifications off as
// well as when they are switched off.
void NoMoreHeartsWidget::checkNotifications() {
    showSwitch(blob().notifications());
    if (blob().notifications()) return;
    reportEvent("disable_notification",
                {{"selected_level", blob().selectedLevel()}, {"next_level", blob().nextLevel()}});
}

void NoMoreHeartsWidget::showSwitch(bool on) {
    // This link is set in the dragon skin alone, and so tells the skins apart.
    if (_dragonNotification) {
        _dragonNotification->gotoAndStop(on ? "on" : "off");
        return;
    }
    (on ? _notificationOff : _notificationOn)->detach();
    (on ? _notificationOn : _notificationOff)->attach();
}

void NoMoreHeartsWidget::heartRefresh_onUpdate() {
    // An empty countdown stands for full hearts as well as for no heart being due; both read
    // "HEARTS FULL!".
    const std::optional<std::string> countdown = nextHeartCountdown();
    if (isCakeSkin()) return _nextLife->setText(countdown ? "NEXT LIFE IN\n" + *countdown : "HEARTS FULL!");
    _dragonTimer->setText(countdown.value_or("HEARTS FULL!"));
}

void NoMoreHeartsWidget::facebookSendRequestAskSuccess(const Record& result) {
    reportEvent("heart_ask", {{"to", result.get("to")}});
}

void NoHeartsClickHandler::askAFriend() {
    FacebookConnect* connector = facebook();
    // Without a Facebook connector the tap does nothing.
    if (!connector) return;
    // The request isn't kept for after the login, so it takes another tap to send it.
    if (!connector->isAuthenticated()) return connector->userRequestLoginFacebook();
    connector->sendRequest().ask(globals().FACEBOOK_HEART_ID());
}

} // namespace game
