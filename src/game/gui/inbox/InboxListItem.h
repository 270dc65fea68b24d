#pragma once

#include "game/gui/Layout.h"

namespace game {

class InboxListCheckbox;
class InboxListName;
class InboxMessage;
class InboxListPortrait;

/// The row of one message. A tap checks or unchecks it.
class InboxListItemUser final : public lkWidget, public IListener {
public:
    static void declare(Type<InboxListItemUser>& type);

    InboxListItemUser& setup(InboxMessage& message);

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void refresh();
    void inboxMessageToggled();

    Link<InboxMessage> _message;
    Link<InboxListCheckbox> _checkbox;
    Link<InboxListPortrait> _portrait;
    Link<InboxListName> _friendname;
    Link<lkWidget> _heart;
    Link<lkWidget> _padEnd;
    Auto<lkClickAction> _click{"inboxMessageToggled"};
};

/// The rule between two rows.
class InboxListItemDots final : public lkWidget {
    void onCreate() override;
};

} // namespace game
