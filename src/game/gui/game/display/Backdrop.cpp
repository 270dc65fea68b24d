#include "game/gui/game/display/Backdrop.h"

#include "game/gui/Layout.h"
#include "game/gui/game/GameDisplay.h"
#include "game/gui/game/ScreenSpan.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuQuadNode.h"

namespace game {
namespace {

/// More than the gaps on the tallest phone.
constexpr double overhang = 160;

} // namespace

void Backdrop::fillWith(std::uint32_t color, double height, std::uint32_t above, std::uint32_t below) {
    _above = create<lkGpuQuadNode>().setup(1, overhang, above).attach();
    _back = create<lkGpuQuadNode>().setup(1, height, color).attach();
    _below = create<lkGpuQuadNode>().setup(1, overhang, below).attach();
}

void Backdrop::onRefreshLayout() {
    span(_above, -overhang);
    span(_back, 0);
    span(_below, _back->height());
}

void Backdrop::span(lkSceneNode& node, double top) {
    node.setWidth(screenSpan(gameDisplay()).width / transformScale());
    centerAcross(node, frame(), top);
}

void Backdrop::scroll(lkGpuSpriteNode& band, double distance) {
    // Texture coordinates are floats, so a long level must not let the offset grow.
    band.repeatTileOffset(std::fmod(distance / pictureWidth(band), 1), 0, band.scaleX(), 1);
}

} // namespace game
