#pragma once

#include "game/gui/Layout.h"

namespace game {

/// The banner that counts a level's stars up.
class StarBanner final : public lkWidget {
public:
    void setup(std::string_view levelID);

private:
    void onCreate() override;
    void animateStar(int star);

    Link<lkGpuAnimatedSpriteNode> _banner;
    int _stars = 0;
};

} // namespace game
