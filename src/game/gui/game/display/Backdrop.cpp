#include "game/gui/game/display/Backdrop.h"

#include "game/gui/Layout.h"
#include "game/gui/game/GameDisplay.h"
#include "game/gui/game/ScreenSpan.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"

namespace game {

void Backdrop::fillWith(std::uint32_t color, double height) {
    _back = create<lkGpuQuadNode>().setup(1, height, color).attach();
}

void Backdrop::onRefreshLayout() { span(_back, 0); }

void Backdrop::span(lkSceneNode& node, double top) {
    node.setWidth(screenSpan(gameDisplay()).width / transformScale());
    centerAcross(node, frame(), top);
}

void Backdrop::scroll(lkGpuSpriteNode& band, double distance, double width) {
    // Texture coordinates are floats, so a long level must not let the offset grow.
    band.repeatTileOffset(std::fmod(distance / width, 1), 0, band.scaleX(), 1);
}

} // namespace game
