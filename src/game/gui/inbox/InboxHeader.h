#pragma once

#include "game/gui/Layout.h"

namespace game {

class UnreadIcon;

/// The inbox's title; in the cake skin also the unread count and the close button.
class InboxHeader final : public lkWidget, public IListener {
public:
    static void declare(Type<InboxHeader>& type);

private:
    void onCreate() override;
    void onRefreshLayout() override;
    void refreshIcon();

    Link<lkGpuSpriteNode> _title;
    Link<UnreadIcon> _icon;
    Link<lkWidget> _close;
};

/// The button that leaves the inbox, which the back key performs too.
lkWidget& addInboxClose(lkWidget& owner);

} // namespace game
