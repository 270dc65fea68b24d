#pragma once

#include "game/gui/Layout.h"

namespace game {

class ButtonNavPlay;

/// The title's Play button, with the room around it.
class MainScreenNavigation final : public lkWidget {
public:
    /// Play refuses taps until then.
    void allowPlayAfter(double seconds);

private:
    void onCreate() override;
    void onRefreshLayout() override;

    Link<ButtonNavPlay> _play;
    Link<lkWidget> _bottomPadding;
};

} // namespace game
