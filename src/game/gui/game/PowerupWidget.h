#pragma once

#include "game/gui/Layout.h"

namespace game {

/// One powerup's button. Three actions listen on its one hit area: to explain, to arm and to disarm. The permission
/// rules, which `PowerupButtonHandler` keeps in step with the charges, decide which of them a press performs.
class PowerupWidget final : public lkWidget, public IListener {
public:
    static void declare(Type<PowerupWidget>& type);

    PowerupWidget& setup(std::string_view powerupID);

    /// The charges being shown, which count up to the real number.
    double powerupCount() const { return _powerupCount; }
    void setPowerupCount(double count);

private:
    void addPictures();
    void refreshCharge();
    void checkIfUnlocked();
    void refreshRules();
    void updateSpecificPowerupCharge(std::string_view powerupID);

    void describeIn(lkAction& action);
    void activatePowerup(lkAction& action);
    void deactivatePowerup();
    void permissionChange(const lkAction& action);

    void buttonUp_onStart() { showFace("up", {0, 0}); }
    void buttonDown_onStart() { showFace("down", {1, 6}); }
    void showFace(std::string_view face, Point sink);

    std::string _powerupID;
    double _powerupCount = 0;
    Link<lkGpuAnimatedSpriteNode> _face;
    /// Only in the cake skin, whose button is blank; it sinks with a press.
    Link<lkGpuSpriteNode> _icon;
    Link<lkGpuSpriteNode> _chargeBackground;
    Link<lkGpuTextNode> _charge;
    // In the order in which a press tries them.
    Auto<lkClickAction> _showPowerupInfo{"showPowerupInfo"};
    Auto<lkClickAction> _activatePowerup{"activatePowerup"};
    Auto<lkClickAction> _deactivatePowerup{"deactivatePowerup"};
};

class PowerupButtonHandler final : public IScript {
public:
    /// Opens arming or explaining, by the charges; on the tutorials' own boards, neither.
    void refresh(std::string_view powerupID);
    void showInfo(const lkAction& action);
};

} // namespace game
