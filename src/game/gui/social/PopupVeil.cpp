/*
 * Shades the scene with a quad that fades in to an alpha of 0.55 and, on `fadeOut`, back to 0.
 */
#include "game/gui/social/PopupVeil.h"

#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"
#include "lumenkit/render/lkScene.h"

namespace game {

void PopupVeil::onCreate() {
    constexpr std::uint32_t berry = 0x6B2247, night = 0x160B24;
    // The size of 1 by 1 is only a start; the layout stretches it to the scene.
    _shade = create<lkGpuQuadNode>().setup(1, 1, isCakeSkin() ? berry : night, 1).attach("popup");
    _shade->toBack();
    tween(_shade, 0.25).from(prop::alpha, 0).to(prop::alpha, 0.55);
}

// Releases nothing: the shade stays, invisible, once faded.
void PopupVeil::fadeOut() { tween(_shade, 0.5).to(prop::alpha, 0).ease(Ease::quartIn); }

void PopupVeil::onRefreshLayout() { _shade->setSize(lk::scene().size()); }

} // namespace game
