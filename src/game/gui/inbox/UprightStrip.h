#pragma once

#include "game/gui/Layout.h"

namespace game {

/// A picture of any height: two caps, and a middle that stretches between them. Its frame is as wide as they are.
class UprightStrip final : public lkWidget {
public:
    UprightStrip& setup(std::string_view top, std::string_view middle, std::string_view bottom);

    /// Less than the caps need squeezes them.
    void span(double top, double height);

private:
    Link<lkGpuSpriteNode> _top;
    Link<lkGpuSpriteNode> _middle;
    Link<lkGpuSpriteNode> _bottom;
    double _capsHeight = 0;
};

} // namespace game
