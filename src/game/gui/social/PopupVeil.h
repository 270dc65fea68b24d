#pragma once

#include "game/gui/Layout.h"

namespace game {

/// Shades the whole scene behind the popups, for a sheet that would be lost against a screen of its own colour.
class PopupVeil final : public lkWidget {
public:
    void fadeOut();

private:
    void onCreate() override;
    void onRefreshLayout() override;

    Link<lkSceneNode> _shade;
};

} // namespace game
