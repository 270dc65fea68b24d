/*
 * Assembles the inbox screen and switches it by connection state: without a connection it offers a
 * button to connect and hides the footer, and with one it has the list fetch its requests. The
 * window isn't stacked itself. A placeholder takes its place in the stack, and the window is then
 * fitted to the room that the placeholder got. The select-all flag lives here, for the click
 * handlers and whoever listens to its message.
 */
#include "game/gui/inbox/InboxScreen.h"

#include "game/core/Blob.h"
#include "game/core/Skin.h"
#include "game/gui/ScreenLayout.h"
#include "game/gui/buttons/NavButtons.h"
#include "game/gui/global/Chrome.h"
#include "game/gui/inbox/InboxFooter.h"
#include "game/gui/inbox/InboxHeader.h"
#include "game/gui/inbox/InboxWindow.h"
#include "game/gui/inbox/Messages.h"
#include "game/gui/social/FacebookConnectionPopup.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/lkScene.h"

namespace game {

namespace {

/// With less room than this the window is scaled down, so that as many rows stay in view.
constexpr double leastWindowHeight = 768;

} // namespace

void InboxScreen::declare(Type<InboxScreen>& type) {
    type.listen(msg::loginDismissed, &InboxScreen::loginDismissed);
    type.action("socialConnectClicked", &InboxScreen::socialConnectClicked);
    type.state("not_connected").onStart(&InboxScreen::not_connected_onStart).onStop(&InboxScreen::not_connected_onStop);
    type.state("connected").onStart(&InboxScreen::connected_onStart);
    // A state to wait in while the login popup is open; loginDismissed() ends it.
    type.state("connecting");
}

// Null while another kind of screen is current, which callers have to test.
InboxScreen* InboxScreen::current() { return dynamic_cast<InboxScreen*>(lk::flow().currentScreen()); }

void InboxScreen::setAllSelected(bool allSelected) {
    // Changes the flag alone. The messages' own checked flags are left to the listeners.
    _allSelected = allSelected;
    shout(msg::inboxAllSelectedRefresh, allSelected);
}

InboxMessageList& InboxScreen::messageList() const { return _messages->messageList(); }

void InboxScreen::onChangeTo() {
    reportEvent("inbox_viewed", {{"selected_level", blob().selectedLevel()}, {"next_level", blob().nextLevel()}});
    attachToLayer("mid");
    if (isDragonSkin()) {
        _back = addPicture(*this, "wallpaper_middle");
        _superHeader = create<HeaderWidget>();
        _superHeader->layoutPadScale = 0;
        _superFooter = create<FooterWidget>();
    }
    _header = create<InboxHeader>();
    _messages = create<InboxWindow>();
    _footer = create<InboxFooter>();
    _footer->layoutScaleWeight = isDragonSkin() ? 2 : 0;
    // Always the window's full size: its current one would shrink the window at every new layout.
    _messagesPlaceHolder = addSpacer(*this, InboxWindow::FULL_SIZE);
    _messagesPlaceHolder->layoutScaleWeight = isDragonSkin() ? 6 : 1;
    _bottompad = addSpacer(*this, {0, 2});

    // Comes after the widgets, since the state's start handler uses the footer and shouts to the
    // list.
    start(connectionState());
    setAllSelected(false);
    playEffect("popupAppear");
}

void InboxScreen::onRefreshLayout() {
    scaleToWidth(Skin::DESIGN_WIDTH);
    // The order matters: placeWindow() reads the height and position that stacking gives the
    // placeholder, and the connect button is centred on the placed window.
    stackWidgets();
    placeWindow();
    if (_playWithFriends) centerOn(_playWithFriends, _messages);
    if (_back) fillBetween(_back, _superHeader, _superFooter);
}

void InboxScreen::stackWidgets() {
    const WidgetList stack = isCakeSkin()
                                 ? WidgetList{_header, _messagesPlaceHolder, _footer, _bottompad}
                                 : WidgetList{_superHeader, _header, _messagesPlaceHolder, _footer, _superFooter};
    stackDown(*this, frame().subRect(0), stack, 0.012 * lk::scene().height());
}

void InboxScreen::placeWindow() {
    const double room = heightOf(_messagesPlaceHolder);
    // With 600 of room the window is laid out at 768 and scaled by 600 / 768, about 0.78, so it
    // fills the 600. With 900 it is laid out at 900 and keeps scale 1.
    _messages->setupLayout(std::max(room, leastWindowHeight));
    _messages->setTransformScale(std::min(1.0, room / leastWindowHeight));
    centerAcross(_messages, frame(), _messagesPlaceHolder->transformY());
}

void InboxScreen::not_connected_onStart() {
    _playWithFriends = create<ButtonPlayWithFriends>();
    _playWithFriends->setupCallback("socialConnectClicked");
    setShown(*_footer, false);
}

// The button exists only in this state, so onRefreshLayout() tests its link first.
void InboxScreen::not_connected_onStop() { _playWithFriends.release(); }

void InboxScreen::connected_onStart() {
    shout(msg::refreshInbox);
    setShown(*_footer, true);
}

void InboxScreen::socialConnectClicked() {
    create<FacebookConnectionPopup>();
    start("connecting");
}

void InboxScreen::loginDismissed() {
    // The message doesn't say how the login ended, so the connection is asked again: the screen
    // moves on to the list or returns to the button. The new layout then places what the state has
    // created or shown.
    start(connectionState());
    refreshLayout();
}

} // namespace game
