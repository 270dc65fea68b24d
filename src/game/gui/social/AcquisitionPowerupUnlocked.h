#pragma once

#include "game/gui/Popup.h"

namespace game {

/// Offers extra powerups for signing in. However it ends, it tells its creator `bubbleDismissed`.
class AcquisitionPowerupUnlocked final : public Popup {
public:
    static void declare(Type<AcquisitionPowerupUnlocked>& type);

private:
    void onCreate() override;
    void layoutSheet() override;
    void onOutComplete() override;

    void connectClicked();
    void loginDismissed();
    void facebookConnectStatus();

    Link<lkGpuTextNode> _description;
    PopupButton _connect;
    PopupButton _no;
};

} // namespace game
