#pragma once

#include "game/gui/Layout.h"
#include "host/runtime/Signal.h"
#include "host/services/DeviceServices.h"

namespace game {

/// The store's own +1 button, which the device draws over the stage.
class GooglePlusWidget final : public lkWidget {
public:
    static bool isAvailable();

    /// In pixels of the stage.
    void moveTo(Point position) { _button->moveTo(position); }

private:
    void onCreate() override;
    void onPreRelease() override {
        _activation.disconnect();
        _button.reset();
    }
    void activateApp();

    std::unique_ptr<host::PlusOneButton> _button;
    /// The runtime's own event: the widget is no listener of the bus.
    host::Connection _activation;
};

} // namespace game
