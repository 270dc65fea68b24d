#pragma once

#include "game/Game.h"
#include "lumenkit/lkWidget.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"

namespace game {

/// What lies behind a parade: a plain colour, and bands of repeating pictures that reach both edges of the screen.
class Backdrop : public lkWidget {
protected:
    void fillWith(std::uint32_t color, double height);
    void onRefreshLayout() override;

    /// Stretches a node across the screen.
    void span(lkSceneNode& node, double top);
    /// Repeats a band's picture at its own size, moved left by `distance`.
    static void scroll(lkGpuSpriteNode& band, double distance) { scroll(band, distance, pictureWidth(band)); }
    /// The same, with the `pictureWidth` already at hand, as measuring the band walks its bounds.
    static void scroll(lkGpuSpriteNode& band, double distance, double width);
    static double pictureWidth(const lkGpuSpriteNode& band) { return band.width() / band.scaleX(); }

private:
    Link<lkSceneNode> _back;
};

} // namespace game
