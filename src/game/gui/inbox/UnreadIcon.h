#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The envelope, with the number of unread messages on its badge.
class UnreadIcon final : public lkWidget {
public:
    /// Shows that count and animation ("some" or "none") until the real count is read, which is at once.
    UnreadIcon& setup(std::string_view count, std::string_view animation);
    void refresh();

private:
    void onCreate() override;

    Link<lkGpuAnimatedSpriteNode> _icon;
    Link<lkGpuTextNode> _unread;
};

} // namespace game
