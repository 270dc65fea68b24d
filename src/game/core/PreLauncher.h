#pragma once

#include "game/Game.h"

namespace host {
class PictureLoader;
}

namespace game {

/// The splash picture, which covers everything until the title screen is up.
class PreLauncher final : public lkObject, public IListener {
public:
    static constexpr double LAYER_WEIGHT = 90000;

    static void declare(Type<PreLauncher>& type);

private:
    void onCreate() override;
    void onRelease() override;
    void stretch();
    void removePreLauncher();

    std::shared_ptr<host::PictureLoader> _bmp;
    host::Connection _loaded;
};

} // namespace game
