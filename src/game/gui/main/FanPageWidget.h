#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The "like us" sign, which opens the game's fan page.
class FanPageWidget final : public lkWidget {
public:
    static void declare(Type<FanPageWidget>& type);

    void tweenIn();
    /// The dragon sign stands at the page's right edge, just above its footer, while the widget keeps the left.
    void standAbove(double pageWidth, double footerHeight);

private:
    void onCreate() override;
    void hasRisen();
    void openFanpage();

    Link<lkGpuSpriteNode> _graphic;
    Link<lkSceneNode> _hitbox;
    Auto<lkClickAction> _click{"openFanpage"};
};

} // namespace game
