#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The envelope, with the number of unread messages on its badge.
class UnreadIcon final : public lkWidget {
public:
    /// The names of the envelope's two looks: with unread messages, and without.
    struct Looks {
        std::string unread, allRead;
    };

    /// Shows that count and look until the real count is read, which is at once.
    UnreadIcon& setup(std::string_view count, const Looks& looks, bool unread);
    void refresh();

private:
    void onRefreshLayout() override;

    Link<lkGpuAnimatedSpriteNode> _icon;
    Link<lkGpuTextNode> _unread;
    Looks _looks;
};

} // namespace game
