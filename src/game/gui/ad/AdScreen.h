#pragma once

#include "game/Game.h"
#include "lumenkit/lkScreen.h"

namespace game {

/// The empty screen on the way to the map, over which an ad may show.
class AdScreen final : public lkScreen {
public:
    static void declare(Type<AdScreen>& type);

private:
    void onCreate() override { attachToLayer("mid"); }
    void adScreenFrom(std::string_view location);
    void showAd();
    void adShowed();
    void adClosed();
    void adSkipped();
    void leaveAd();

    std::string _location;
    double _seeTime = 0;
};

} // namespace game
