#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The map's inbox icon, with the count of unread messages.
class ButtonInbox final : public lkWidget {
public:
    static void declare(Type<ButtonInbox>& type);

    void refreshUnread();

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void onMouseDown();
    void inboxButtonClicked();

    Link<lkGpuAnimatedSpriteNode> _icon;
    Link<lkGpuTextNode> _unread;
    Auto<lkClickAction> _click{"inboxButtonClicked"};
};

} // namespace game
