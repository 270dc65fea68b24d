#pragma once

#include "game/gui/Layout.h"
#include "lumenkit/lkScreen.h"

namespace game {

class ButtonPlayWithFriends;
class InboxMessageList;
class InboxWindow;

/// The hearts that friends sent or asked for; before a sign-in, a connect button.
class InboxScreen final : public lkScreen, public IListener {
public:
    static void declare(Type<InboxScreen>& type);

    /// Null on any other screen.
    static InboxScreen* current();

    /// Whether check all is on.
    bool allSelected() const { return _allSelected; }
    void setAllSelected(bool allSelected);

    InboxMessageList& messageList() const;

private:
    void onChangeTo() override;
    void onRefreshLayout() override;
    void stackWidgets();
    void placeWindow();

    void not_connected_onStart();
    void not_connected_onStop();
    void connected_onStart();
    void socialConnectClicked();
    void loginDismissed();

    Link<lkGpuSpriteNode> _back;
    Link<lkWidget> _superHeader;
    Link<lkWidget> _superFooter;
    Link<lkWidget> _header;
    Link<InboxWindow> _messages;
    Link<lkWidget> _footer;
    Link<lkWidget> _messagesPlaceHolder;
    Link<lkWidget> _bottompad;
    Link<ButtonPlayWithFriends> _playWithFriends;
    bool _allSelected = false;
};

} // namespace game
