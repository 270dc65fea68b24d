/*
 * Puts a backdrop on the "back" layer, either a plain quad or a wallpaper picture, each as large
 * as the scene. The wallpaper drifts diagonally while its "loop" state runs.
 */
#include "game/gui/global/CakeBackgrounds.h"

#include "game/core/Skin.h"
#include "lumenkit/core/lkPlatform.h"
#include "lumenkit/core/lkTime.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/render/lkScene.h"

namespace game {

void CakeBackgroundBeige::onCreate() {
    gpuTransform().attach("back");
    create<lkGpuQuadNode>().setup(lk::scene().width(), lk::scene().height(), Skin::BEIGE_TEXT_COLOR).attach();
}

void CakeBackgroundScrollingWallpaper::declare(Type<CakeBackgroundScrollingWallpaper>& type) {
    type.state("loop").onUpdate(&CakeBackgroundScrollingWallpaper::loop_onUpdate);
}

void CakeBackgroundScrollingWallpaper::onCreate() {
    gpuTransform().attach("back");
    _background = addPicture(*this, "wallpaper");
    // The size comes before showDrift(), which reads the scales that the stretching gives.
    _background->setSize(lk::scene().size());
    showDrift();
    // On a low-performance platform the call above stays the only one, and the pattern stands
    // still.
    if (!lk::platform().lowPerformance()) start("loop");
}

void CakeBackgroundScrollingWallpaper::loop_onUpdate() {
    _drift += lkTime::deltaTS() * 0.01;
    showDrift();
}

// The picture is stretched over the scene and repeated as many times, so the pattern keeps its drawn size.
void CakeBackgroundScrollingWallpaper::showDrift() {
    // Stays above -1 and at most 0, however long the drift: 0.75 at scale 2 gives -0.5.
    const double offset = -std::fmod(_drift * _background->scaleY(), 1);
    _background->repeatTileOffset(offset, offset, _background->scaleX(), _background->scaleY());
}

} // namespace game
