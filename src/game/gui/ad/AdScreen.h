#pragma once

#include "game/Game.h"
#include "lumenkit/lkScreen.h"

namespace game {

/// The empty screen on the way to the map, over which an ad may show.
class AdScreen final : public lkScreen, public IListener {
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

    /// Milliseconds of the app clock when the ad showed.
    int _seeTime = 0;
    std::string _location;
};

} // namespace game
