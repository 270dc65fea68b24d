#pragma once

#include "game/gui/Layout.h"

namespace game {

class UnreadIcon;

/// The map's inbox icon, with the count of unread messages.
class ButtonInbox final : public lkWidget, public IListener {
public:
    static void declare(Type<ButtonInbox>& type);

    void refreshUnread();

private:
    void onCreate() override;
    void inboxButtonClicked();

    Link<UnreadIcon> _icon;
    Auto<lkClickAction> _click{"inboxButtonClicked"};
};

} // namespace game
