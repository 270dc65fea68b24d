/*
 * Scales a popup by the scene's width and centres it by its scaled size: 400 units at scale 1.5
 * take 600, leaving 200 either side of a 1000-wide scene.
 */
#include "game/scripts/PositionPopup.h"

#include "game/core/Skin.h"
#include "lumenkit/render/lkScene.h"

namespace game {

void PositionPopup::onRun(lkWidget& popup) {
    const Size scene = lk::scene().size();
    const double scale = scene.width / Skin::DESIGN_WIDTH;
    popup.setTransformScale(scale);
    popup.setTransformPosition((scene.width - popup.frame().width() * scale) / 2,
                               (scene.height - popup.frame().height() * scale) / 2);
}

} // namespace game
