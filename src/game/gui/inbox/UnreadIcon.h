#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The envelope, with the number of unread messages on its badge.
class UnreadIcon final : public lkWidget {
public:
    void refresh();

private:
    void onCreate() override;

    Link<lkGpuAnimatedSpriteNode> _icon;
    Link<lkGpuTextNode> _unread;
};

} // namespace game
