#pragma once

#include "game/gui/Layout.h"

namespace game {

/// A picture of any height: two caps, and a middle that stretches between them. Its frame is as wide as they are.
class UprightStrip final : public lkWidget {
public:
    /// Which piece is drawn first, under the others.
    enum class Order { middleFirst, topFirst };
    /// `overlapping` pieces reach one unit into their neighbours, and so hide the seams of the frames; `abutting`
    /// ones stand end to end; with `bottomOverlapping` only the bottom cap reaches into the middle.
    enum class Seams { overlapping, abutting, bottomOverlapping };

    UprightStrip& setup(std::string_view top, std::string_view middle, std::string_view bottom, Order order,
                        Seams seams);

    /// Less than the caps need squeezes them.
    void span(double top, double height);

private:
    Link<lkGpuSpriteNode> _top;
    Link<lkGpuSpriteNode> _middle;
    Link<lkGpuSpriteNode> _bottom;
    double _capsHeight = 0;
    double _topOverlap = 0;
    double _bottomOverlap = 0;
};

} // namespace game
