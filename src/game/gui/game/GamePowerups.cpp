#include "game/gui/game/GamePowerups.h"

#include "game/core/Skin.h"
#include "game/gui/game/Dimmer.h"
#include "game/gui/game/PowerupWidget.h"
#include "game/gui/game/ScreenSpan.h"
#include "game/models/GameState.h"
#include "host/runtime/Host.h"
#include "host/runtime/Stores.h"
#include "lumenkit/plugins/flox/lkFloxSession.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

void GamePowerups::declare(Type<GamePowerups>& type) {
    type.listen(msg::tileShowGreyout, &GamePowerups::tileShowGreyout);
}

void GamePowerups::onCreate() {
    frame().setSize(Skin::DESIGN_WIDTH, isCakeSkin() ? 100 : 94);
    _background = addPicture(*this, isCakeSkin() ? "powerup_bar" : "wallpaper_bottom");

    // A powerup never charged gets its counts on first sight: one store write for the bar, not two for each, and in
    // the next frame rather than in the one that builds the level. A count lost meanwhile is given again.
    host::Host::current().stores().inNextFrameWrite([this] {
        floxSession().inOneWrite([this] {
            constexpr double gap = 20;
            double x = 22.5;
            for (const std::string& id : gameState().powerups) {
                PowerupWidget& button = create<PowerupWidget>().setup(id);
                button.setTransformPosition(x, 10);
                x += button.frame().width() + gap;
            }
        });
    });
}

void GamePowerups::onRefreshLayout() {
    const Rect span = screenSpan(*this);
    _background->setWidth(span.width);
    _background->setX(span.x);
}

void GamePowerups::tileShowGreyout() { create<Dimmer>().cover(screenSpan(*this)); }

} // namespace game
