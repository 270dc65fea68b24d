#pragma once

#include "game/gui/Layout.h"
#include "host/services/DeviceServices.h"

namespace game {

/// The store's own +1 button, which the device draws over the stage.
class GooglePlusWidget final : public lkWidget {
public:
    static void declare(Type<GooglePlusWidget>& type);
    static bool isAvailable();

    /// In pixels of the stage.
    void moveTo(Point position) { _button->moveTo(position); }

private:
    void onCreate() override;
    void onPreRelease() override { _button.reset(); }
    void activateApp();

    std::unique_ptr<host::PlusOneButton> _button;
};

} // namespace game
