#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The check-all and Send buttons.
class InboxFooter final : public lkWidget {
    void onCreate() override;
    void onRefreshLayout() override;

    Link<lkWidget> _checkbox;
    Link<lkWidget> _send;
};

} // namespace game
