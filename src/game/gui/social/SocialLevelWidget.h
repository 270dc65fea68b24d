#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The friends' ranking on the selected level; before a sign-in, the player's own score and a connect button.
/// It needs no set-up, and has its creator lay out again whenever its frame or its cells change.
class SocialLevelWidget final : public lkWidget, public IListener {
public:
    static void declare(Type<SocialLevelWidget>& type);

private:
    void onCreate() override;
    void onRefreshLayout() override;

    void not_connected_onStart();
    void connected_onStart();
    void socialConnectClicked();
    void loginDismissed();
    void floxFriendsRefreshed();

    void refreshFriendPortraits();
    void cleanup();
    void layOutCreator();

    std::vector<Link<lkWidget>> _widgets;
};

} // namespace game
