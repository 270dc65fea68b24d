#pragma once

#include "game/gui/game/fx/FXPool.h"

namespace lumenkit {
class lkGpuAnimatedSpriteNode;
}

namespace game {

/// A burst in a tile's colour, of one animation or of several on top of each other. It ends with the first to end.
class FXColorBurst : public FXEffect {
public:
    static void declare(Type<FXColorBurst>& type);

    void play(int tileType);

protected:
    struct Art {
        /// The colour's word follows it.
        std::string_view prefix;
        Point pivot{Globals::FX_CENTER, Globals::FX_CENTER};
    };

    void addLayer(const Art& art);
    void addLayer(const Art& cake, const Art& dragon) { addLayer(isCakeSkin() ? cake : dragon); }

private:
    void onAnimationEnd();

    std::vector<Link<lkGpuAnimatedSpriteNode>> _layers;
};

class FXNormalBreak final : public FXColorBurst {
    void onCreate() override { addLayer({"fx_twirl_"}, {"fx_flameburst_", {64, 74}}); }
};

/// On the arms of a crossing match.
class FXSuperBreak final : public FXColorBurst {
    void onCreate() override { addLayer({"fx_sparkle_"}, {"fx_flamespiral_", {64, 70}}); }
};

/// On the cell where two runs cross.
class FXDoubleBreak final : public FXColorBurst {
    void onCreate() override { addLayer({"fx_doublefg_", {70, 80}}, {"fx_fireworks_", {87, 84}}); }
};

/// Under a match in one of the avatar's colours.
class FXFavoredBreakUnderlay final : public FXColorBurst {
    void onCreate() override { addLayer({"fx_doublefg_", {70, 80}}, {"fx_smokeburst02_", {94, 85}}); }
};

/// Over a tile that a powerup has recoloured.
class FXChangeColor final : public FXColorBurst {
    void onCreate() override {
        if (isDragonSkin()) addLayer({"fx_smokeburst02_", {94, 85}});
        addLayer({"fx_cloudburst_"}, {"fx_smokeburst01_"});
    }
};

} // namespace game
